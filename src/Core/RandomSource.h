#pragma once

#include <cstdint>
#include <random>

namespace morvane {

// Randomness behind one door, so tests can pin it with a seed or a scripted sequence.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    // Uniform in the closed range [low, high].
    virtual double real(double low, double high) = 0;
    // Uniform in the closed range [low, high].
    virtual int integer(int low, int high) = 0;
    virtual bool coin() = 0;
};

class MersenneRandom final : public RandomSource
{
public:
    MersenneRandom();                        // seeded from the system
    explicit MersenneRandom(std::uint64_t seed);

    double real(double low, double high) override;
    int integer(int low, int high) override;
    bool coin() override;

private:
    std::mt19937_64 m_engine;
};

} // namespace morvane
