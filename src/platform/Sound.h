#pragma once
#include <QString>

namespace platform {
// Fire-and-forget sound; silent when the file is missing or no device works.
class SoundService {
public:
    virtual ~SoundService() = default;
    virtual void playAsync(const QString& wavPath) = 0;
};

SoundService& sound();
void setSound(SoundService* replacement);   // tests; nullptr restores the system's
}  // namespace platform
