#include "platform/Platform.h"

#ifdef Q_OS_LINUX
#include <linux/keyctl.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

// On Linux the kernel's key retention service keeps them: the user's keyring
// lives in the kernel's memory while the user has processes, and only those
// processes reach it. The calls go to the kernel directly (no helper library).

namespace platform {
namespace {
#ifdef Q_OS_LINUX
long keyIdOf(const char* name)
{
    return syscall(SYS_keyctl, KEYCTL_SEARCH, KEY_SPEC_USER_KEYRING, "user", name, 0);
}
#endif
}  // namespace

QByteArray keptSecret(const char* name)
{
#ifdef Q_OS_LINUX
    const long id = keyIdOf(name);
    if (id < 0)
        return {};
    QByteArray secret(256, Qt::Uninitialized);
    for (int attempt = 0; attempt < 2; ++attempt) {
        const long size = syscall(SYS_keyctl, KEYCTL_READ, id, secret.data(), secret.size());
        if (size < 0)
            return {};
        if (size <= secret.size()) {
            secret.truncate(size);
            return secret;
        }
        secret.resize(size);   // grown meanwhile, or larger than guessed
    }
#else
    Q_UNUSED(name);
#endif
    return {};
}

bool keepSecret(const char* name, const QByteArray& secret, int lifetimeSeconds)
{
#ifdef Q_OS_LINUX
    // Adding under a name the keyring already holds replaces that secret.
    const long id = syscall(SYS_add_key, "user", name, secret.constData(), std::size_t(secret.size()),
                            KEY_SPEC_USER_KEYRING);
    if (id < 0)
        return false;
    syscall(SYS_keyctl, KEYCTL_SET_TIMEOUT, id, unsigned(lifetimeSeconds));
    return true;
#else
    Q_UNUSED(name);
    Q_UNUSED(secret);
    Q_UNUSED(lifetimeSeconds);
    return false;
#endif
}

void forgetSecret(const char* name)
{
#ifdef Q_OS_LINUX
    const long id = keyIdOf(name);
    if (id >= 0 && syscall(SYS_keyctl, KEYCTL_INVALIDATE, id) < 0)
        syscall(SYS_keyctl, KEYCTL_REVOKE, id);
#else
    Q_UNUSED(name);
#endif
}
}  // namespace platform
