#include "platform/x11/X11Services.h"

namespace platform::x11 {
namespace {
// Placeholder until the IBus service lands: English only.
class NoInputMethods final : public InputMethodService {
public:
    QStringList installed() override { return {}; }
    bool activate(const QString&) override { return false; }
    void activateDefault() override {}
};
}  // namespace

InputMethodService& inputMethods()
{
    static NoInputMethods s;
    return s;
}
}  // namespace platform::x11
