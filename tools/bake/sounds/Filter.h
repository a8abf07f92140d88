#pragma once

namespace bake::sounds {

/// A two-pole state-variable filter, which stays stable while its frequency is swept.
class Filter {
public:
    enum class Pass { Low, Band, High };

    /// The resonance with no peak at the corner.
    static constexpr double kFlat = 0.707;

    explicit Filter(Pass pass, double resonance = kFlat) : pass(pass), damping(1 / resonance) {}

    void Tune(double hertz);
    double Next(double input);

private:
    Pass pass;
    double damping;
    double slope = 0;
    double bandState = 0;
    double lowState = 0;
};

}  // namespace bake::sounds
