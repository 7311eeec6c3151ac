#pragma once

#include <QMetaObject>
#include <QObject>

#include <mutex>
#include <utility>

// Hands work from a worker thread to an object's own thread. Once the object
// has gone (or the box is closed) nothing more is delivered: a result whose
// owner is gone is dropped, never run against a dead object.
namespace mb::photostore {

class Mailbox {
public:
    explicit Mailbox(QObject* target) : target_(target) {}

    // Closes the box when `target` is destroyed; the box must be held by a shared_ptr.
    template <class Ptr>
    static void closeWith(QObject* target, const Ptr& box)
    {
        QObject::connect(target, &QObject::destroyed, [box] { box->close(); });
    }

    void close()
    {
        std::lock_guard lk(m_);
        target_ = nullptr;
    }

    // Queues `fn` to run on the target's thread; false when the box is closed.
    // The target cannot go while the lock is held, and a destroyed object's
    // queued calls are discarded by Qt.
    template <class F>
    bool post(F&& fn)
    {
        std::lock_guard lk(m_);
        if (!target_)
            return false;
        return QMetaObject::invokeMethod(target_, std::forward<F>(fn), Qt::QueuedConnection);
    }

private:
    std::mutex m_;
    QObject* target_;
};

} // namespace mb::photostore
