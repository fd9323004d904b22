// The building blocks of a residual Helmholtz energy: term types and their
// sums in reduced derivative form (delta f_d, delta^2 f_dd, tau f_t, ...),
// divided by delta and tau once at the end.
#pragma once

#include <span>

#include "eos/helmholtz.hpp"

namespace eos {

// n delta^d tau^t exp(-delta^l); l = 0 means no exponential.
struct ResidualTerm {
    double n;
    double t;
    int d;
    int l;
};

// n delta^d tau^t exp(-eta (delta - epsilon)^2 - beta (tau - gamma)^2).
struct GaussianTerm {
    double n;
    double t;
    int d;
    double eta, beta, gamma, epsilon;
};

// n delta^d tau^t exp(-eta (delta - epsilon)^2 + 1 / (beta (tau - gamma)^2 + b)):
// the tau factor lies between 1 and exp(1 / b).
struct AssociatingTerm {
    double n;
    double t;
    int d;
    double eta, beta, gamma, epsilon, b;
};

struct ReducedSums {
    double a = 0.0;
    double d_ad = 0.0;    // delta alpha_d
    double d2_add = 0.0;  // delta^2 alpha_dd
    double t_at = 0.0;    // tau alpha_t
    double t2_att = 0.0;  // tau^2 alpha_tt
    double dt_adt = 0.0;  // delta tau alpha_dt

    // A term f whose delta and tau factors separate: kd = delta D'/D,
    // kdd = delta^2 D''/D, and the same for tau.
    void add(double f, double kd, double kdd, double kt, double ktt) {
        a += f;
        d_ad += f * kd;
        d2_add += f * kdd;
        t_at += f * kt;
        t2_att += f * ktt;
        dt_adt += f * kd * kt;
    }

    HelmholtzDerivatives derivatives(double delta, double tau) const {
        return {a,
                d_ad / delta,
                d2_add / (delta * delta),
                t_at / tau,
                t2_att / (tau * tau),
                dt_adt / (delta * tau)};
    }
};

void add_terms(ReducedSums& s, std::span<const ResidualTerm> terms, double delta, double tau);
void add_terms(ReducedSums& s, std::span<const GaussianTerm> terms, double delta, double tau);
void add_terms(ReducedSums& s, std::span<const AssociatingTerm> terms, double delta, double tau);

}  // namespace eos
