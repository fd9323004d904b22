// The record operations of the 26 input pairs: computeGenValues_<pair> and
// computeSatValues_<pair>. Every one finds the state (p, x) with its pair's
// stage, evaluates the general or saturation record there and merges the
// codes so that the stage's code wins over the evaluation's. The pairs and
// the kind of stage of each are listed in solvers/input_pairs.hpp.
//
// Everything runs on InMode<F>, the refrigerant in the one mode the record
// was called in: the interface operations read the switch once, and
// genValuesInMode / satValuesInMode take the mode from the caller.
#pragma once

#include <cmath>
#include <type_traits>

#include <r717/error_codes.hpp>
#include <r717/records.hpp>

#include "properties/records_px.hpp"
#include "properties/refrigerant.hpp"
#include "solvers/beyond_region.hpp"
#include "solvers/in_mode.hpp"
#include "solvers/input_pairs.hpp"
#include "solvers/inverse_stage.hpp"
#include "solvers/superheat_quality.hpp"
#include "solvers/iteration_tolerances.hpp"
#include "solvers/quality_from_enthalpy.hpp"
#include "solvers/quality_from_temperature.hpp"
#include "solvers/records_in_mode.hpp"
#include "solvers/robust_search.hpp"
#include "solvers/saturation_pressure.hpp"
#include "solvers/solver_cores.hpp"
#include "solvers/state_solver_support.hpp"

// The twelve general properties, in the order of GenRefProperties (and of
// GenRefPropertiesAll after p and x).
#define R717_GENERAL_FIELDS(X) \
    X(T) X(Ts) X(v) X(h) X(s) X(Cp) X(mu) X(lambda) X(CpCv) X(n_is) X(c) X(dTglide)

// ---- Stage of every pair, from the table ----

#define R717_STAGE_SOLVER(pair, solver, ...) \
    template <class F>                       \
    using Stage_##pair = SolverStage<F, &InMode<F>::solver>;
#define R717_STAGE_QUALITY(pair, quality, ...) \
    template <class F>                         \
    using Stage_##pair = QualityStage<F, &InMode<F>::quality>;
#define R717_STAGE_CORES(pair, gen, sat, ...) \
    template <class F>                        \
    using Stage_##pair = CoreStage<F, &solver_cores::gen<F>, &solver_cores::sat<F>>;
#define R717_STAGE_INVERSE(pair, solver, ...)                                          \
    template <class F>                                                                 \
    using Stage_##pair = inverse::InverseStage<F, robust::pairs::pair.a, robust::pairs::pair.b, \
                                               &InMode<F>::solver>;
#define R717_STAGE_OWN(pair, ...)
#define R717_STAGE_REDUCED(pair, ...)
#define R717_STAGE_OF_PAIR(pair, KIND, ...) R717_STAGE_##KIND(pair, __VA_ARGS__)

namespace RefrigerantProperties::two_input {

template <class F>
using M = InMode<F>;

// ---- Stage kinds ----

template <class F, auto Solver>
struct SolverStage {
    static pxProperties gen(const M<F>& r, double a, double b, int& err) {
        pxProperties state{};
        (r.*Solver)(a, b, &state, err);
        return state;
    }
    static pxProperties sat(const M<F>& r, double a, double b, int& err) { return gen(r, a, b, err); }
};

template <class F, auto Quality>
struct QualityStage {
    static pxProperties gen(const M<F>& r, double p, double y, int& err) {
        return {p, (r.*Quality)(p, y, err)};
    }
    static pxProperties sat(const M<F>& r, double p, double y, int& err) { return gen(r, p, y, err); }
};

template <class F, auto Gen, auto Sat>
struct CoreStage {
    static pxProperties gen(const M<F>& r, double a, double b, int& err) { return Gen(r, a, b, err); }
    static pxProperties sat(const M<F>& r, double a, double b, int& err) { return Sat(r, a, b, err); }
};

R717_TWO_INPUT_PAIRS(R717_STAGE_OF_PAIR)

// The record of a pair (inputs Q) from its stage; defined below.
template <class Stage, robust::PairQuantities Q, class F, class Record>
void record(const M<F>& r, double a, double b, Record* out, int& err);

// ---- Stages of their own ----

// (p, h): x needs no search and reports nothing; the evaluation sets err.
template <class F>
struct Stage_ph {
    static pxProperties gen(const M<F>& r, double p, double h, int& err) {
        err = 0;
        return {p, r.x_ph(p, h)};
    }
    // The quality is taken at the pressure the saturation record uses.
    static pxProperties sat(const M<F>& r, double p, double h, int& err) {
        return gen(r, search::cappedAtPseudo<F>(p), h, err);
    }
};

// (p, T): the caller's err is kept on entry. A failed quality iteration
// evaluates at x = 1 with 406; an isobar without the temperature keeps its
// x = 10 but reports 407 instead of a clean evaluation.
template <class F>
struct Stage_pT {
    static pxProperties gen(const M<F>& r, double p, double T, int& err) {
        return reported(p, r.x_pT(p, T), err);
    }
    static pxProperties reported(double p, double x, int& err) {
        if (x == search::kXpTFailed) {
            x = 1.0;
            err = ErrorFlagNum::NonConvergence::maximumIterations;
        } else if (x == search::kXpTFlat) {
            err = ErrorFlagNum::NonConvergence::noSolution;
        }
        return {p, x};
    }
    static pxProperties sat(const M<F>& r, double p, double T, int& err) {
        return solver_cores::pTSat(r, p, T, err);
    }
};

// (Ts, x): the pressure of the (T, x) record at the quality limited to the
// saturation band, with that record's code; evaluated at the given x.
template <class F>
struct Stage_Tsx {
    static pxProperties gen(const M<F>& r, double Ts, double x, int& err) {
        const double xc = x < 0 ? 0.0 : (x > 1 ? 1.0 : x);
        // On the saturation line the (T, x) record's pressure is read off it
        // and its code is its evaluation's at (p, xc).
        const double p = saturation::searchedBandPressure<F>(Ts, xc, r.bilinear);
        const int code = std::isnan(p) ? -1 : robust::rangeCode<F>(p, xc, r.bilinear);
        if (robust::claimsState(code)) {
            err = code;
            return {p, x};
        }
        GenRefPropertiesAll tmp{};
        record<Stage_Tx<F>, robust::pairs::Tx>(r, Ts, xc, &tmp, err);
        return {tmp.p, x};
    }
    static pxProperties sat(const M<F>& r, double Ts, double x, int& err) { return gen(r, Ts, x, err); }
};

// (p, v): above PSEUDO the saturation record's quality is solved at PSEUDO
// and 302 tells, unless the quality iteration failed on its own.
template <class F>
struct Stage_pv {
    static pxProperties gen(const M<F>& r, double p, double v, int& err) { return {p, r.x_pv(p, v, err)}; }
    static pxProperties sat(const M<F>& r, double p, double v, int& err) {
        if (!(p > F::PSEUDO)) return gen(r, p, v, err);
        const double x = r.x_pv(F::PSEUDO, v, err);
        err = iteration::GetErrorCode(err, ErrorFlagNum::outRange::outUpper::pout);
        return {F::PSEUDO, x};
    }
};

// ---- Evaluation and merge ----

// A state that is not a number never passes as valid or merely two-phase.
inline void guardUndefinedState(const pxProperties& state, int& err) {
    if (!state_solvers::isFiniteState(state) &&
        (err == 0 || err == ErrorFlagNum::NoDefinition::twoPhaseNoDefinition))
        err = ErrorFlagNum::NonConvergence::noSolution;
}

// The stage's code wins over the evaluation's, then the state and the
// general record go out.
inline void mergeGeneral(const pxProperties& state, const GenRefProperties& rec, int evalErr,
                         GenRefPropertiesAll* out, int& err) {
    err = iteration::GetErrorCode(err, evalErr);
    guardUndefinedState(state, err);
    out->p = state.p;
    out->x = state.x;
#define R717_COPY_FIELD(f) out->f = rec.f;
    R717_GENERAL_FIELDS(R717_COPY_FIELD)
#undef R717_COPY_FIELD
}

inline void mergeSaturation(const pxProperties& state, int evalErr, int& err) {
    err = iteration::GetErrorCode(err, evalErr);
    guardUndefinedState(state, err);
}

// Both evaluations return the record's own code at the state.
template <class F>
int evaluate(const M<F>& r, const pxProperties& state, GenRefPropertiesAll* out, int& err) {
    GenRefProperties rec{};
    int evalErr = 0;
    r.computeGenValues_px(state.p, state.x, &rec, evalErr);
    mergeGeneral(state, rec, evalErr, out, err);
    return evalErr;
}

// computeSatValues_px limits the pressure to PSEUDO itself; limiting here as
// well gives the same record.
template <class F>
int evaluate(const M<F>& r, const pxProperties& state, SatRefProperties* out, int& err) {
    int evalErr = 0;
    r.computeSatValues_px(search::cappedAtPseudo<F>(state.p), state.x, out, evalErr);
    mergeSaturation(state, evalErr, err);
    return evalErr;
}

// ---- Stage and evaluation on one row lookup (bilinear (p, h) and (p, T)) ----

// The bilinear general record at a state whose row the stage has found
// already: the record computeGenValues_px evaluates, in the same cell,
// inlined whole as that record is. Returns the record's own code. row is
// the row, or the row and p's fraction in it (GenBilinearCell). Out of line:
// inlined into the (p, h) record it makes that record slower.
template <class F, class... Row>
[[gnu::flatten, gnu::noinline]] int evaluateInRow(const pxProperties& state,
                                                  GenRefPropertiesAll* out, int& err, Row... row) {
    using namespace recordcore;
    GenRefProperties rec;  // every field is written
    GenBilinearCell<F> cell(state.p, state.x, row...);
    fillRecord<Quantity::Value, kGenIndices, kGenFields>(cell, &rec);
    const int evalErr = cell.errorCode();
    mergeGeneral(state, rec, evalErr, out, err);
    return evalErr;
}

// What a record's stage and evaluation leave for the robust check.
struct StagedRecord {
    pxProperties state;
    int stageErr;
    int evalErr;
};

// (p, h): one logarithm of p locates the saturation row of the quality and
// the row of the record's cell.
template <class F>
StagedRecord bilinearPhRecord(const M<F>&, double p, double h, GenRefPropertiesAll* out, int& err) {
    const ph::Rows rows = ph::rowsOf<F>(p);
    const pxProperties state{p, ph::qualityInSatRow<F>(grid::satPressure<F>(p), rows.sat, h)};
    err = 0;
    return {state, err, evaluateInRow<F>(state, out, err, rows.gen)};
}

// The saturation record at min(p, PSEUDO): one row lookup for x and the
// cell, inlined whole as computeSatValues_px is.
template <class F>
[[gnu::flatten]] StagedRecord bilinearPhRecord(const M<F>&, double p, double h,
                                               SatRefProperties* out, int& err) {
    using namespace recordcore;
    const double ps = search::cappedAtPseudo<F>(p);
    const int row = grid::satRow<F>(ps);
    const pxProperties state{ps, ph::qualityInSatRow<F>(ps, row, h)};
    err = 0;
    const int evalErr = grid::satRangeCode<F>(ps);
    SatBilinearCell<F> cell(ps, state.x, row);
    fillRecord<Quantity::Value, kSatIndices, kSatFields>(cell, out);
    mergeSaturation(state, evalErr, err);
    return {state, 0, evalErr};
}

// (p, h) in bicubic mode, general record: the bicubic record's own range
// check refuses every cell whose 4 x 4 stencil reaches past the quality
// bounds, a band of cells along the liquid edge inside the valid region,
// where the bicubic surface is evaluated all the same. The (p, h) record
// takes the cell's check instead (the bilinear record's), so that it
// answers wherever the bilinear one does.
template <class F>
int bicubicPhCode(const pxProperties& state, int evalErr) {
    if (evalErr != ErrorFlagNum::outRange::outUpper::xout) return evalErr;
    const grid::GenCell cell = grid::genCell<F>(state.p, state.x);
    return grid::genRecordCode<F>(state.p, state.x, cell.ip, cell.ix);
}

template <class F>
StagedRecord bicubicPhRecord(const M<F>& r, double p, double h, GenRefPropertiesAll* out, int& err) {
    const pxProperties state = Stage_ph<F>::gen(r, p, h, err);
    GenRefProperties rec{};
    int evalErr = 0;
    r.computeGenValues_px(state.p, state.x, &rec, evalErr);
    evalErr = bicubicPhCode<F>(state, evalErr);
    mergeGeneral(state, rec, evalErr, out, err);
    return {state, 0, evalErr};
}

// (p, T), general record: the row of p and its pressure fraction serve the
// isobar's search and the record's cell.
template <class F>
StagedRecord bilinearPTRecord(const M<F>& r, double p, double T, GenRefPropertiesAll* out,
                              int& err) {
    const search::BilinearIsobar<F> iso(p, grid::genRow<F>(p));
    const search::IsobarRoot root = search::bilinearQualityOn(r, iso, p, T);
    const pxProperties state = Stage_pT<F>::reported(p, root.x, err);
    const int stageErr = err;
    return {state, stageErr,
            evaluateInRow<F>(state, out, err, iso.row(), iso.fp(), root.column)};
}

// (p, T) in bicubic mode, general record: the isobar the quality search
// evaluated gives the record its row and, in the same cell, its weights.
template <class F>
[[gnu::flatten]] StagedRecord bicubicPTRecord(const M<F>& r, double p, double T,
                                              GenRefPropertiesAll* out, int& err) {
    using namespace recordcore;
    grid::IsobarWeights<F> isobar(p);
    const pxProperties state = Stage_pT<F>::reported(p, search::bicubicQuality(r, isobar, p, T), err);
    const int stageErr = err;
    GenRefProperties rec{};
    GenBicubicCell<F> cell(isobar, state.p, state.x);
    fillRecord<Quantity::Value, kGenIndices, kGenFields>(cell, &rec);
    const int evalErr = cell.errorCode();
    mergeGeneral(state, rec, evalErr, out, err);
    return {state, stageErr, evalErr};
}

// The pair's stage and its record at the stage's state: on one row lookup
// where bilinearPhRecord / bilinearPTRecord / bicubicPTRecord apply (and
// with the cell's range check in bicubicPhRecord), else Stage::gen or
// Stage::sat (where a pair's stage ends) and evaluate.
template <class Stage, class F, class Record>
R717_ALWAYS_INLINE StagedRecord stageAndEvaluate(const M<F>& r, double a, double b, Record* out,
                                                 int& err) {
    constexpr bool general = std::is_same_v<Record, GenRefPropertiesAll>;
    if constexpr (std::is_same_v<Stage, Stage_ph<F>>) {
        if (r.bilinear) return bilinearPhRecord(r, a, b, out, err);
        if constexpr (general) return bicubicPhRecord(r, a, b, out, err);
    }
    if constexpr (std::is_same_v<Stage, Stage_pT<F>> && general) {
        if (r.bilinear) return bilinearPTRecord(r, a, b, out, err);
        return bicubicPTRecord(r, a, b, out, err);
    }
    pxProperties state{};
    if constexpr (general)
        state = Stage::gen(r, a, b, err);
    else
        state = Stage::sat(r, a, b, err);
    const int stageErr = err;
    return {state, stageErr, evaluate(r, state, out, err)};
}

// The saturation stages of (p, h), (p, T) and (p, v) answer with a state of
// their own design (the quality at PSEUDO above it, a classification of the
// isobar), which only a failure code sends on to the robust stage.
template <class Stage, class F>
constexpr bool hasOwnSaturationState =
    std::is_same_v<Stage, Stage_ph<F>> || std::is_same_v<Stage, Stage_pT<F>> ||
    std::is_same_v<Stage, Stage_pv<F>>;

// Whether the stage is the inverse stage, which lists every exact state.
template <class Stage>
inline constexpr bool isInverseStage = false;
template <class F, robust::Quantity A, robust::Quantity B, auto Solver>
inline constexpr bool isInverseStage<inverse::InverseStage<F, A, B, Solver>> = true;

// What the valid region holds next to the state a stage claimed beyond it.
template <class Stage, robust::PairQuantities Q, class F>
beyond::Near beyondRegionOf(double a, double b, const pxProperties& state, bool bilinear, pxProperties& found) {
    if constexpr (isInverseStage<Stage>)
        return beyond::beyondEveryState<F, Q.a, Q.b>(a, b, state.p, state.x, bilinear, found);
    else
        return beyond::beyondRegion<F>(Q, a, b, state.p, state.x, bilinear, found);
}

// The pair's own stage first and its record; where the stage fails or its
// state misses the inputs, the robust stage and the record at its state.
// The general record tells from its own values whether the state gives back
// the inputs; the saturation record has no such values and looks them up.
template <class Stage, robust::PairQuantities Q, class F, class Record>
void record(const M<F>& r, double a, double b, Record* out, int& err) {
    constexpr bool general = std::is_same_v<Record, GenRefPropertiesAll>;
    // With the pressure and h, T, v or s given, the isobar holds at most one
    // state: one that gives back the inputs outside the valid region is the
    // answer (with its range code), for no state inside the region has those
    // inputs. (The superheat is left to the check: it is flat in two-phase.)
    constexpr bool pressureGiven = Q.a == robust::Quantity::p && Q.b != robust::Quantity::dTsh;
    const auto claimsRegion = [](int code) {
        return code == 0 || code == ErrorFlagNum::NoDefinition::twoPhaseNoDefinition;
    };
    const StagedRecord staged = stageAndEvaluate<Stage>(r, a, b, out, err);
    pxProperties state = staged.state;
    const int stageErr = staged.stageErr;
    const int evalErr = staged.evalErr;
    const auto solves = [&] {
        if constexpr (general)
            return (claimsRegion(evalErr) ||
                    (pressureGiven &&
                     robust::isRangeCode(evalErr))) &&
                   robust::recordReproduces(Q, a, b, *out);
        else
            return robust::isSolution<F>(Q, a, b, state.p, state.x, r.bilinear);
    };
    if (robust::answersZeroSuperheat(Q, a, b, stageErr) || robust::answersBySign(state, stageErr)) return;
    if (!robust::needsRobustStage(stageErr, general || !hasOwnSaturationState<Stage, F>, solves)) return;
    // Answers of the robust stage without its search: a state claimed
    // beyond the valid region stands (with the evaluation's code) where no
    // valid state gives back the inputs, and gives way to the valid one next
    // to it that does; a pair at fixed x takes its line's one valid crossing.
    pxProperties found{};
    const beyond::Near near = robust::claimsState(stageErr)
                                  ? beyondRegionOf<Stage, Q, F>(a, b, state, r.bilinear, found)
                                  : beyond::Near::undecided;
    if (near == beyond::Near::none) return;
    if (near == beyond::Near::found || beyond::soleStateAtQuality<F>(Q, a, b, r.bilinear, found)) {
        err = robust::codeOfFound(Q, found);
        evaluate(r, found, out, err);
        return;
    }
    err = stageErr;
    robust::mend<F>(Q, a, b, state, err, r.bilinear);
    evaluate(r, state, out, err);
}

// ---- (Ts, dTsh) ----

// The (T, Ts) record at T = Ts + dTsh. A saturation temperature above the
// top of the saturation line (which holds the one the records report at and
// above PSEUDO) is replaced by that top and reported with 304 whatever the
// (T, Ts) record says.
template <class F, class Record>
void record_TsdTsh(const M<F>& r, double Ts, double dTsh, Record* out, int& err) {
    const saturation::LineEnds& ends = saturation::lineEnds<F>(r.bilinear);
    const double Tv = ends.dewTopTs;
    err = 0;
    if (Ts > ends.topTs) {
        int scratch = 0;
        err = ErrorFlagNum::outRange::outUpper::Tsout;
        record<Stage_TTs<F>, robust::pairs::TTs>(r, Tv + dTsh, Tv, out, scratch);
        err = iteration::GetErrorCode(err, scratch);
    } else {
        record<Stage_TTs<F>, robust::pairs::TTs>(r, Ts + dTsh, Ts, out, err);
    }
}

}  // namespace RefrigerantProperties::two_input

// ---- The record of every pair, from the table ----

#define R717_RECORD_OF_PAIR_SOLVER(pair) record<Stage_##pair<F>, robust::pairs::pair>(r, a, b, out, err)
#define R717_RECORD_OF_PAIR_QUALITY R717_RECORD_OF_PAIR_SOLVER
#define R717_RECORD_OF_PAIR_CORES R717_RECORD_OF_PAIR_SOLVER
#define R717_RECORD_OF_PAIR_INVERSE R717_RECORD_OF_PAIR_SOLVER
#define R717_RECORD_OF_PAIR_OWN R717_RECORD_OF_PAIR_SOLVER
#define R717_RECORD_OF_PAIR_REDUCED(pair) record_##pair(r, a, b, out, err)
#define R717_CASE_OF_PAIR(pair, KIND, ...) \
    case InputPair::pair:                  \
        R717_RECORD_OF_PAIR_##KIND(pair);  \
        return;

// The interface's record operations of a pair instantiated for every table
// set.
#define R717_INSTANTIATE_RECORDS_OF_PAIR_FOR(Set, pair)                                  \
    template void RefrigerantProperties::two_input::genRecord<                           \
        RefrigerantProperties::two_input::InputPair::pair, Set>(                         \
        const RefrigerantProperties::Refrigerant<Set>&, double, double,                  \
        RefrigerantProperties::GenRefPropertiesAll*, int&);                              \
    template void RefrigerantProperties::two_input::satRecord<                           \
        RefrigerantProperties::two_input::InputPair::pair, Set>(                         \
        const RefrigerantProperties::Refrigerant<Set>&, double, double,                  \
        RefrigerantProperties::SatRefProperties*, int&);
#define R717_INSTANTIATE_RECORDS_OF_PAIR(pair, ...) \
    R717_FOR_EACH_INSTANTIATED_SET(R717_INSTANTIATE_RECORDS_OF_PAIR_FOR, pair)

namespace RefrigerantProperties::two_input {

// The record of a pair in the mode of r. A pair outside the list has no
// state: 407, nothing written.
template <class F, class Record>
R717_ALWAYS_INLINE void recordInMode(const M<F>& r, InputPair pair, double a, double b,
                                     Record* out, int& err) {
    switch (pair) { R717_TWO_INPUT_PAIRS(R717_CASE_OF_PAIR) }
    err = ErrorFlagNum::NonConvergence::noSolution;
}

// The record operations of the pair P in the switch's mode.
template <InputPair P, class F>
void genRecord(const Refrigerant<F>& r, double a, double b, GenRefPropertiesAll* out, int& err) {
    recordInMode(inSwitchedMode(r), P, a, b, out, err);
}

template <InputPair P, class F>
void satRecord(const Refrigerant<F>& r, double a, double b, SatRefProperties* out, int& err) {
    recordInMode(inSwitchedMode(r), P, a, b, out, err);
}

template <class F>
void genValuesInMode(const Refrigerant<F>& r, InputPair pair, double a, double b,
                     GenRefPropertiesAll* out, int& err, bool bilinear) {
    recordInMode(M<F>{r, bilinear}, pair, a, b, out, err);
}

template <class F>
void satValuesInMode(const Refrigerant<F>& r, InputPair pair, double a, double b,
                     SatRefProperties* out, int& err, bool bilinear) {
    recordInMode(M<F>{r, bilinear}, pair, a, b, out, err);
}

}  // namespace RefrigerantProperties::two_input
