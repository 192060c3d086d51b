/*
 * A posting permission that a test grants or withholds, counting each request the code under test
 * makes.
 */
#pragma once

#include "Platform/PostingPermission.h"

namespace morvane::test {

class FakePostingPermission final : public PostingPermission
{
public:
    bool isGranted() const override { return granted; }
    void request() override { ++requests; }

    bool granted = true;
    int requests = 0;
};

} // namespace morvane::test
