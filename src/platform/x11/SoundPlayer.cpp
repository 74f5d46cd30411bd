#include "platform/x11/X11Services.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace platform::x11 {
namespace {
class SoundEffectPlayer final : public SoundService {
public:
    void playAsync(const QString& wavPath) override
    {
        if (!QFileInfo(wavPath).isFile())
            return;  // no default sound for a missing file
        if (m_effect && m_effect->isPlaying())
            return;  // a sound already playing is not stopped
        if (!m_effect)
            m_effect = new QSoundEffect();
        m_effect->setSource(QUrl::fromLocalFile(wavPath));
        m_effect->play();
    }

private:
    QSoundEffect* m_effect = nullptr;  // lives as long as the program
};
}  // namespace

SoundService& sound()
{
    static SoundEffectPlayer s;
    return s;
}
}  // namespace platform::x11
