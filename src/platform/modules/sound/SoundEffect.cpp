// The sound output on Qt Multimedia, built as a module of its own and loaded
// when the first sound plays.
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

extern "C" Q_DECL_EXPORT void orvanta_play_sound(const QString& wavPath)
{
    static QSoundEffect* effect = nullptr;   // lives as long as the program
    if (effect && effect->isPlaying())
        return;   // a sound already playing is not stopped
    if (!effect)
        effect = new QSoundEffect();
    effect->setSource(QUrl::fromLocalFile(wavPath));
    effect->play();
}
