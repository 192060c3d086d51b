#pragma once

namespace morvane {

// Whether the program may post synthetic input, and a way to ask for it.
class PostingPermission
{
public:
    virtual ~PostingPermission() = default;
    virtual bool isGranted() const = 0;
    // Asks the system for the permission; gives no answer of its own (re-read isGranted()).
    virtual void request() = 0;
};

} // namespace morvane
