/*
 * Checks that views read from a layout keep the order of their elements.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/FakeViewObjectFactory.h"
#include "ui/pane/cView.h"
#include "ui/resource/cResourceParser.h"

using namespace VADIZ;

namespace {

// The caller owns the result, which outlives the parser made for this one call.
std::unique_ptr<IXMLResource> Parse(const std::string& xml, const std::wstring& kind) {
    cResourceParser parser;
    return std::unique_ptr<IXMLResource>(parser.ReadBuffer(xml.data(), ULong(xml.size()), kind));
}

}  // namespace

TEST(ResourceParser, ViewKeepsDocumentOrder) {
    FakeViewObjectFactory factory;
    RegisterUIElements();
    auto object = Parse(R"(<resource type="dialog" id="1" version="1"><view>
        <paneinfo id="1"/><view><paneinfo id="2"/></view><view><paneinfo id="3"/></view>
        <view><paneinfo id="4"/></view></view></resource>)",
                        L"dialog");
    auto* view = dynamic_cast<cView*>(object.get());
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetSubPanes().Count(), 3);
    // Positions count from 1 while the ids start at 2, so item 1 must be id 2 and item 3 id 4.
    for (Long i = 1; i <= 3; ++i) EXPECT_EQ(view->GetSubPanes().GetItem(i)->GetPaneID(), ULong(i + 1));
}
