#pragma once

// A dialog that builds its controls when first shown. The message-box layer
// asks for them before a test answers the dialog without showing it.
class BuiltOnShow {
public:
    virtual ~BuiltOnShow() = default;
    virtual void ensureBuilt() = 0;
};
