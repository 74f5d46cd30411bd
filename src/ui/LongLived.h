#pragma once

// A form created once at start and kept for the program's life (the notice
// box, the question chooser, the exam date dialog): instance() is that form,
// for the module that uses it; nullptr while there is none.
template <typename T>
class LongLived {
public:
    static T* instance() { return s_current; }

protected:
    LongLived() { s_current = static_cast<T*>(this); }
    ~LongLived()
    {
        if (s_current == static_cast<T*>(this))
            s_current = nullptr;
    }

private:
    static inline T* s_current = nullptr;
};
