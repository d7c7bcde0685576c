// The template options as the template opener asks for them.
#pragma once

#include "package/templates/cTemplateOptions.h"

class cTemplateOptionsDispatcher : public ITemplateOptionsHost {
public:
    bool OpenTemplateOptions_Show(cTemplateOptions& options) override;
};
