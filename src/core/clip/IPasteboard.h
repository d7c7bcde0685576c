// A pasteboard: ordered items, each holding ordered flavours of data keyed by a type identifier.
// The core works against this interface; the desktop clipboard plugs in from the user-interface layer.
#pragma once

#include "core/cTypes.h"

#include <string>
#include <vector>

class IPasteboard {
public:
    virtual ~IPasteboard() = default;

    // Failures are thrown as a ULong status code.
    virtual Long itemCount() = 0;
    // Flavour identifiers of item (1-based), in order.
    virtual std::vector<std::string> itemFlavours(Long item) = 0;
    // False when the item has no flavour of that identifier.
    virtual bool copyFlavourData(Long item, const std::string& identifier, std::vector<char>& out) = 0;
    // Puts data as a flavour of item 1, making the item when the pasteboard is empty;
    // an existing flavour of the same identifier is replaced.
    virtual void putFirstItemFlavour(const std::string& identifier, const void* data, Long size) = 0;
    virtual void clear() = 0;
};

// In-memory pasteboard: the stand-in system clipboard of tests and of runs without a desktop.
class cMemPasteboard : public IPasteboard {
public:
    struct Flavour {
        std::string identifier;
        std::vector<char> data;
    };

    Long itemCount() override;
    std::vector<std::string> itemFlavours(Long item) override;
    bool copyFlavourData(Long item, const std::string& identifier, std::vector<char>& out) override;
    void putFirstItemFlavour(const std::string& identifier, const void* data, Long size) override;
    void clear() override;

    // Appends a whole item, as another program may have written it.
    void addItem(std::vector<Flavour> flavours);

private:
    std::vector<std::vector<Flavour>> mItems;
};
