#pragma once

#include <QtGlobal>

namespace morvane {

// Registers the one instance of T that the composition root built, for the few objects that
// code reaches by name where no reference can be handed in. Lives as long as the instance.
template <class T>
class SharedInstance
{
public:
    explicit SharedInstance(T &instance)
        : m_instance(&instance)
    {
        Q_ASSERT_X(!s_instance, "SharedInstance", "a second instance registered");
        s_instance = m_instance;
    }
    ~SharedInstance()
    {
        if (s_instance == m_instance)
            s_instance = nullptr;
    }
    SharedInstance(const SharedInstance &) = delete;
    SharedInstance &operator=(const SharedInstance &) = delete;

    static T &get()
    {
        if (!s_instance)
            qFatal("%s", "an instance used by name before the composition root registered it");
        return *s_instance;
    }

private:
    T *m_instance;
    static inline T *s_instance = nullptr;
};

} // namespace morvane
