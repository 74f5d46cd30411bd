#include "platform/Sound.h"

#include "platform/Modules.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

namespace platform {
namespace {
using PlaySound = void (*)(const QString&);

class SoundEffectPlayer final : public SoundService {
public:
    void playAsync(const QString& wavPath) override
    {
        if (!QFileInfo(wavPath).isFile())
            return;   // no default sound for a missing file
        // The sound output is loaded and started from the event loop, so the
        // windows shown meanwhile are not held up by it.
        QTimer::singleShot(0, qApp, [wavPath] {
            static PlaySound play = reinterpret_cast<PlaySound>(
                moduleSymbol(QStringLiteral("orvanta_sound"), "orvanta_play_sound", nullptr));
            if (play)
                play(wavPath);   // without the module the program stays silent
        });
    }
};
}  // namespace

namespace {
SoundService* replacement = nullptr;
}

SoundService& sound()
{
    static SoundEffectPlayer system;
    return replacement ? *replacement : system;
}

void setSound(SoundService* s) { replacement = s; }
}  // namespace platform
