// The extension module calvoro._calvoro: flat float64 arrays in (for a contact call, an array
// of one element stands for every case), one contact case per element, flat arrays out. A contact
// call may name the cases it calculates (the others are masked); its results hold those cases
// only, one after another, and the package spreads them out when an attribute is read.
// Broadcasting, shapes and the result objects are the package's Python side
// (calvoro/__init__.py). The calculations run without the GIL on all cores.
#include "calvoro_version.h"
#include "python/contactbatch.h"
#include "python/profiledcontact.h"
#include "run/quantitytable.h"

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace py = pybind11;
using namespace calvoro;

namespace {

// Contiguous, float64 and aligned: an array whose data does not start on a double's boundary
// (unpickled from a buffer, as Dask's blocks can be) is copied first, never read in place.
using Input = py::array_t<double, py::array::c_style | py::array::forcecast | py::detail::npy_api::NPY_ARRAY_ALIGNED_>;
// The cases a contact call calculates, in increasing order.
using CaseIndices = py::array_t<std::int64_t, py::array::c_style | py::array::forcecast>;

// Contact cases cost tens of microseconds to milliseconds each; stress points about one.
constexpr std::size_t kCaseChunk = 8;
constexpr std::size_t kPointChunk = 512;

std::size_t commonLength(std::initializer_list<const Input*> inputs) {
    const std::size_t n = static_cast<std::size_t>((*inputs.begin())->size());
    for (const Input* a : inputs) {
        if (a->ndim() != 1 || static_cast<std::size_t>(a->size()) != n)
            throw py::value_error("all inputs must be one-dimensional arrays of the same length");
    }
    return n;
}

// The number of cases of a contact call: its inputs are vectors of one length, or of one
// element that stands for every case (a scalar argument, not spread out to all of them).
std::size_t caseCount(std::initializer_list<const Input*> inputs) {
    std::size_t n = 1;
    bool empty = false;
    for (const Input* a : inputs) {
        if (a->ndim() != 1)
            throw py::value_error("all inputs must be one-dimensional arrays");
        const auto size = static_cast<std::size_t>(a->size());
        if (size == 0)
            empty = true;
        else if (size != 1 && n != 1 && size != n)
            throw py::value_error("all inputs must be of one length, or of one element");
        else if (size != 1)
            n = size;
    }
    if (empty && n != 1)
        throw py::value_error("all inputs must be of one length, or of one element");
    return empty ? 0 : n;
}

// The cases of a contact call that are calculated: all of them, or those a list names (the others
// are masked and cost nothing). Results hold one element per calculated case, in this order.
class CalculatedCases {
public:
    CalculatedCases(std::size_t count, const std::optional<CaseIndices>& listed) : m_count(count), m_size(count) {
        if (!listed)
            return;
        if (listed->ndim() != 1)
            throw py::value_error("calculated must be a one-dimensional array of case numbers");
        m_list = listed->data();
        m_size = static_cast<std::size_t>(listed->size());
        for (std::size_t k = 0; k < m_size; ++k)
            if (m_list[k] < 0 || static_cast<std::size_t>(m_list[k]) >= count || (k > 0 && m_list[k] <= m_list[k - 1]))
                throw py::value_error("calculated must list case numbers in increasing order, each below the count");
    }
    // All cases of the call, and the ones calculated.
    std::size_t count() const { return m_count; }
    std::size_t size() const { return m_size; }
    // The case of the k-th calculated element.
    std::size_t operator[](std::size_t k) const { return m_list ? static_cast<std::size_t>(m_list[k]) : k; }

private:
    std::size_t m_count, m_size;
    const std::int64_t* m_list = nullptr;
};

// An input of a contact call as it reads for the k-th calculated case: its element of that case,
// or its one element.
class CaseInput {
public:
    CaseInput(const Input& a, const CalculatedCases& cases)
        : m_data(a.data()), m_step(static_cast<std::size_t>(a.size()) == cases.count() ? 1 : 0), m_cases(&cases) {}
    double operator[](std::size_t k) const { return m_data[(*m_cases)[k] * m_step]; }

private:
    const double* m_data;
    std::size_t m_step;
    const CalculatedCases* m_cases;
};

py::array_t<double> perCase(std::size_t n, std::vector<py::ssize_t> tail = {}) {
    std::vector<py::ssize_t> shape{static_cast<py::ssize_t>(n)};
    shape.insert(shape.end(), tail.begin(), tail.end());
    return py::array_t<double>(shape);
}

// The texts of the calculated cases of a call, each distinct text kept once: most texts are
// empty, the others a handful of distinct ones. Each case keeps the code of its text (0: ""); no
// case costs a string of its own. Workers set their own cases; a text not seen before is added
// under a lock. The package makes the array of str (numpy's, as wide as the longest text) of the
// codes and the distinct texts when the attribute is read.
class TextColumn {
public:
    explicit TextColumn(std::size_t n) : m_codes(static_cast<py::ssize_t>(n)), m_code(m_codes.mutable_data()) {
        std::fill(m_code, m_code + n, 0u);
    }
    // From the workers: the text of case i.
    void set(std::size_t i, const std::string& text) {
        if (text.empty()) {
            m_code[i] = 0;
            return;
        }
        const std::lock_guard<std::mutex> lock(m_mutex);
        const auto [it, added] = m_codeOf.try_emplace(text, static_cast<std::uint32_t>(m_texts.size() + 1));
        if (added)
            m_texts.push_back(text);
        m_code[i] = it->second;
    }

    // (the distinct texts, "" first; the code of each case).
    py::tuple columns() const {
        py::list distinct;
        distinct.append(py::str(""));
        for (const std::string& t : m_texts)
            distinct.append(py::str(t));
        return py::make_tuple(distinct, m_codes);
    }

private:
    py::array_t<std::uint32_t> m_codes;
    std::uint32_t* m_code;
    std::vector<std::string> m_texts; // code k is m_texts[k - 1]
    std::unordered_map<std::string, std::uint32_t> m_codeOf;
    std::mutex m_mutex;
};

// Python's cyclic garbage collector paused while it lives, as it was after (Python 3.10 and
// later; before, it runs on).
class GarbageCollectorPause {
public:
#if PY_VERSION_HEX >= 0x030A0000
    GarbageCollectorPause() : m_wasEnabled(PyGC_Disable() == 1) {}
    ~GarbageCollectorPause() {
        if (m_wasEnabled)
            PyGC_Enable();
    }
#else
    GarbageCollectorPause() : m_wasEnabled(false) {}
#endif
    GarbageCollectorPause(const GarbageCollectorPause&) = delete;
    GarbageCollectorPause& operator=(const GarbageCollectorPause&) = delete;

private:
    bool m_wasEnabled;
};

// The warnings of the calculated cases: each distinct list of texts kept once, each case the code
// of its list (0: no warnings), as TextColumn keeps texts.
class WarningColumn {
public:
    explicit WarningColumn(std::size_t n)
        : m_codes(static_cast<py::ssize_t>(n)), m_code(m_codes.mutable_data()), m_lists(1) {
        std::fill(m_code, m_code + n, 0u);
    }
    void set(std::size_t i, const std::vector<std::string>& warnings) {
        if (warnings.empty()) {
            m_code[i] = 0;
            return;
        }
        const std::lock_guard<std::mutex> lock(m_mutex);
        const auto [it, added] = m_codeOf.try_emplace(warnings, static_cast<std::uint32_t>(m_lists.size()));
        if (added)
            m_lists.push_back(warnings);
        m_code[i] = it->second;
    }

    // (the distinct lists, the empty one first, their texts shared; the code of each case).
    py::tuple columns() const {
        std::unordered_map<std::string, py::str> textOf;
        py::list lists;
        for (const std::vector<std::string>& l : m_lists) {
            py::list texts;
            for (const std::string& t : l) {
                auto it = textOf.find(t);
                if (it == textOf.end())
                    it = textOf.emplace(t, py::str(t)).first;
                texts.append(it->second);
            }
            lists.append(texts);
        }
        return py::make_tuple(lists, m_codes);
    }

private:
    py::array_t<std::uint32_t> m_codes;
    std::uint32_t* m_code;
    std::vector<std::vector<std::string>> m_lists; // code 0: no warnings
    std::map<std::vector<std::string>, std::uint32_t> m_codeOf;
    std::mutex m_mutex;
};

// The warnings of every case as the results give them: an object array holding a new list per
// case, a copy of the list its code names (the texts shared).
py::array warningLists(const py::list& lists,
                       const py::array_t<std::uint32_t, py::array::c_style | py::array::forcecast>& codes) {
    const std::size_t n = static_cast<std::size_t>(codes.size());
    const std::uint32_t* code = codes.data();
    std::vector<py::list> distinct;
    for (const py::handle l : lists)
        distinct.push_back(py::reinterpret_borrow<py::list>(l));
    for (std::size_t i = 0; i < n; ++i)
        if (code[i] >= distinct.size())
            throw py::value_error("a warning code names no list");
    py::array out(py::dtype("O"), std::vector<py::ssize_t>{static_cast<py::ssize_t>(n)});
    auto** slot = static_cast<PyObject**>(out.mutable_data());
    // Millions of new lists, none of them in a cycle: the cyclic collector, which would sweep them
    // again and again while they are made, rests meanwhile.
    const GarbageCollectorPause pause;
    for (std::size_t i = 0; i < n; ++i) {
        const py::list& from = distinct[code[i]];
        const auto size = static_cast<std::size_t>(PyList_GET_SIZE(from.ptr()));
        py::list list(size);
        for (std::size_t k = 0; k < size; ++k)
            list[k] = from[k];
        // numpy fills a new object array with None (or leaves NULL); the list takes its place.
        Py_XDECREF(slot[i]);
        slot[i] = list.release().ptr();
    }
    return out;
}

// The message and the warnings of the calculated cases of a call.
class CaseTexts {
public:
    explicit CaseTexts(std::size_t n) : m_messages(n), m_warnings(n) {}
    // From the workers: the texts of case i's outcome.
    void set(std::size_t i, const std::string& message, const std::vector<std::string>& warnings) {
        m_messages.set(i, message);
        m_warnings.set(i, warnings);
    }
    void put(py::dict& out) const {
        out["message"] = m_messages.columns();
        out["warnings"] = m_warnings.columns();
    }

private:
    TextColumn m_messages;
    WarningColumn m_warnings;
};

// The rows of partial slip and no slip, one column each (NaN for sliding).
class SlipColumns {
public:
    SlipColumns(std::size_t n, bool line)
        : m_line(line), m_stickA(perCase(line ? 0 : n)), m_stickB(perCase(line ? 0 : n)),
          m_stickHalfWidth(perCase(line ? n : 0)), m_displacement(perCase(n)), m_stiffness(perCase(n)),
          m_energy(perCase(n)), m_a(m_stickA.mutable_data()), m_b(m_stickB.mutable_data()),
          m_w(m_stickHalfWidth.mutable_data()), m_d(m_displacement.mutable_data()), m_s(m_stiffness.mutable_data()),
          m_e(m_energy.mutable_data()) {}
    // From the workers: each writes its own element.
    void set(std::size_t i, const SlipRows& r) {
        // Only the kind of contact's own stick zone has a column.
        if (m_line) {
            m_w[i] = r.stickHalfWidth;
        } else {
            m_a[i] = r.stickA;
            m_b[i] = r.stickB;
        }
        m_d[i] = r.tangentialDisplacement;
        m_s[i] = r.tangentialStiffnessAtLoad;
        m_e[i] = r.frettingEnergy;
    }
    void put(py::dict& out) const {
        if (m_line) {
            out["stick_half_width"] = m_stickHalfWidth;
        } else {
            out["stick_a"] = m_stickA;
            out["stick_b"] = m_stickB;
        }
        out["tangential_displacement"] = m_displacement;
        out["tangential_stiffness_at_load"] = m_stiffness;
        out["fretting_energy"] = m_energy;
    }

private:
    bool m_line;
    py::array_t<double> m_stickA, m_stickB, m_stickHalfWidth, m_displacement, m_stiffness, m_energy;
    double *m_a, *m_b, *m_w, *m_d, *m_s, *m_e;
};

// The film and the strength margins, one column each (NaN where there is no value).
class FilmColumns {
public:
    // line: with the Dowson-Higginson film. wanted: the call asks for the film; without it every
    // case's regime and message are "".
    FilmColumns(std::size_t n, bool line, bool wanted)
        : m_line(line), m_wanted(wanted), m_central(perCase(n)), m_minimum(perCase(n)),
          m_minimumDH(perCase(line ? n : 0)), m_lambda(perCase(n)), m_factor(perCase(n, {2})), m_force(perCase(n, {2})),
          m_factorTresca(perCase(n, {2})), m_forceTresca(perCase(n, {2})), m_regime(wanted ? n : 0),
          m_message(wanted ? n : 0), m_c(m_central.mutable_data()), m_m(m_minimum.mutable_data()),
          m_dh(m_minimumDH.mutable_data()), m_l(m_lambda.mutable_data()), m_s(m_factor.mutable_data()),
          m_f(m_force.mutable_data()), m_st(m_factorTresca.mutable_data()), m_ft(m_forceTresca.mutable_data()) {}
    // From the workers: each writes its own element.
    void set(std::size_t i, FilmOutcome& o) {
        m_c[i] = o.central;
        m_m[i] = o.minimum;
        if (m_line)
            m_dh[i] = o.minimumDowsonHigginson;
        m_l[i] = o.lambda;
        for (int k = 0; k < 2; ++k) {
            m_s[2 * i + k] = o.safetyFactor[k];
            m_f[2 * i + k] = o.forceAtAllowed[k];
            m_st[2 * i + k] = o.safetyFactorTresca[k];
            m_ft[2 * i + k] = o.forceAtAllowedTresca[k];
        }
        if (m_wanted) {
            m_regime.set(i, o.regime);
            m_message.set(i, o.message);
        }
    }
    void put(py::dict& out) const {
        out["film_central"] = m_central;
        out["film_min"] = m_minimum;
        if (m_line)
            out["film_min_dh"] = m_minimumDH;
        out["film_lambda"] = m_lambda;
        out["film_regime"] = m_regime.columns();
        out["film_message"] = m_message.columns();
        out["safety_factor"] = m_factor;
        out["force_at_allowed"] = m_force;
        out["safety_factor_tresca"] = m_factorTresca;
        out["force_at_allowed_tresca"] = m_forceTresca;
    }

private:
    bool m_line, m_wanted;
    py::array_t<double> m_central, m_minimum, m_minimumDH, m_lambda, m_factor, m_force, m_factorTresca, m_forceTresca;
    TextColumn m_regime, m_message;
    double *m_c, *m_m, *m_dh, *m_l, *m_s, *m_f, *m_st, *m_ft;
};

// The quantities written straight from the table of output quantities: one array each (per
// body with a last axis of 2), NaN for a case not calculated.
class TableColumns {
public:
    TableColumns(std::size_t n, ContactKind kind) : m_rows(moduleTableWritten(kind)) {
        for (const OutputQuantity* q : m_rows) {
            m_columns.push_back(q->elements == 1 ? perCase(n) : perCase(n, {q->elements}));
            m_data.push_back(m_columns.back().mutable_data());
            m_width += static_cast<std::size_t>(q->elements);
        }
    }
    // From the workers: each writes its own element.
    void set(std::size_t i, const std::vector<double>& values) {
        std::size_t k = 0;
        for (std::size_t c = 0; c < m_rows.size(); ++c)
            for (int e = 0; e < m_rows[c]->elements; ++e, ++k)
                m_data[c][i * static_cast<std::size_t>(m_rows[c]->elements) + static_cast<std::size_t>(e)] =
                    values.size() == m_width ? values[k] : kNaN;
    }
    void put(py::dict& out) const {
        for (std::size_t c = 0; c < m_rows.size(); ++c)
            out[m_rows[c]->name] = m_columns[c];
    }

private:
    std::vector<const OutputQuantity*> m_rows;
    std::vector<py::array_t<double>> m_columns;
    std::vector<double*> m_data;
    std::size_t m_width = 0;
};

// The table of output quantities as the package reads it: per quantity its name, the contacts
// that have it ("both", "point", "line"), its kind ("number", "text", "flag" or "other"), its
// elements, whether it is an attribute of the results,
// whether it is one of the answer's own members (valid, message, warnings), whether it is written
// straight from the table, and its description.
py::list quantities() {
    py::list rows;
    for (const OutputQuantity& q : outputQuantities()) {
        if (!q.name)
            continue;
        py::dict row;
        row["name"] = q.name;
        row["contacts"] = q.contacts == QuantityContacts::Both    ? "both"
                          : q.contacts == QuantityContacts::Point ? "point"
                                                                  : "line";
        row["kind"] = q.kind == QuantityKind::Number ? "number"
                      : q.kind == QuantityKind::Text ? "text"
                      : q.kind == QuantityKind::Flag ? "flag"
                                                     : "other";
        row["elements"] = q.elements;
        row["status"] = q.group == QuantityGroup::Status;
        row["module"] = q.module;
        row["from_table"] = q.fromTable || q.moduleFromTable;
        row["description"] = q.description;
        rows.append(row);
    }
    return rows;
}

// The film's inputs of a call, in the order of its arguments.
constexpr std::size_t kFilmInputs = 18;

// The film's inputs of element i; the film (and its contact temperature) is asked for the whole
// call or not at all. entrainment: 0 along b, 1 along a, 2 at the angle.
FilmCase filmCase(const CaseInput* in, std::size_t i, bool wanted, int entrainment, bool flash) {
    FilmCase f;
    f.wanted = wanted;
    if (!wanted)
        return f;
    f.speed1 = in[0][i];
    f.speed2 = in[1][i];
    f.eta0 = in[2][i];
    f.alpha = in[3][i];
    f.Ra1 = in[4][i];
    f.Ra2 = in[5][i];
    f.alongA = entrainment == 1;
    f.atAngle = entrainment == 2;
    f.entrainmentAngle = in[6][i];
    f.beta = in[7][i];
    f.oilConductivity = in[8][i];
    f.flash = flash;
    f.flashFriction = in[9][i];
    f.bulkTemperature = in[10][i];
    f.temperatureLimit = in[11][i];
    for (std::size_t body = 0; body < 2; ++body) {
        f.conductivity[body] = in[12 + body][i];
        f.density[body] = in[14 + body][i];
        f.specificHeat[body] = in[16 + body][i];
    }
    return f;
}

py::dict pointContact(const Input& R1x, const Input& R1y, const Input& R2x, const Input& R2y, const Input& E1,
                      const Input& nu1, const Input& E2, const Input& nu2, const Input& Fn, const Input& angle,
                      const Input& Ra1, const Input& Ra2, const Input& friction, const Input& sigmaMax1,
                      const Input& sigmaMax2, const Input& tangentialForce, const Input& speed1, const Input& speed2,
                      const Input& eta0, const Input& alpha, const Input& filmRa1, const Input& filmRa2,
                      const Input& entrainmentAngle, const Input& beta, const Input& oilConductivity,
                      const Input& flashFriction, const Input& bulkTemperature, const Input& temperatureLimit,
                      const Input& conductivity1, const Input& conductivity2, const Input& density1,
                      const Input& density2, const Input& specificHeat1, const Input& specificHeat2, int slip,
                      bool maxima, bool film, int entrainment, bool flash,
                      const std::optional<CaseIndices>& calculated) {
    const std::size_t count = caseCount({&R1x,
                                         &R1y,
                                         &R2x,
                                         &R2y,
                                         &E1,
                                         &nu1,
                                         &E2,
                                         &nu2,
                                         &Fn,
                                         &angle,
                                         &Ra1,
                                         &Ra2,
                                         &friction,
                                         &sigmaMax1,
                                         &sigmaMax2,
                                         &tangentialForce,
                                         &speed1,
                                         &speed2,
                                         &eta0,
                                         &alpha,
                                         &filmRa1,
                                         &filmRa2,
                                         &entrainmentAngle,
                                         &beta,
                                         &oilConductivity,
                                         &flashFriction,
                                         &bulkTemperature,
                                         &temperatureLimit,
                                         &conductivity1,
                                         &conductivity2,
                                         &density1,
                                         &density2,
                                         &specificHeat1,
                                         &specificHeat2});
    // The results hold the calculated cases only: a masked case costs nothing.
    const CalculatedCases cases(count, calculated);
    const std::size_t n = cases.size();
    SlipColumns slipRows(n, false);
    FilmColumns filmColumns(n, false, film);
    TableColumns tableColumns(n, ContactKind::Point);
    const CaseInput filmIn[kFilmInputs] = {{speed1, cases},
                                           {speed2, cases},
                                           {eta0, cases},
                                           {alpha, cases},
                                           {filmRa1, cases},
                                           {filmRa2, cases},
                                           {entrainmentAngle, cases},
                                           {beta, cases},
                                           {oilConductivity, cases},
                                           {flashFriction, cases},
                                           {bulkTemperature, cases},
                                           {temperatureLimit, cases},
                                           {conductivity1, cases},
                                           {conductivity2, cases},
                                           {density1, cases},
                                           {density2, cases},
                                           {specificHeat1, cases},
                                           {specificHeat2, cases}};
    py::array_t<double> a = perCase(n), b = perCase(n), bOverA = perCase(n), p0 = perCase(n), pMean = perCase(n),
                        approach = perCase(n), stiffness = perCase(n), energy = perCase(n);
    py::array_t<double> tangential = perCase(n, {2}), shearMax = perCase(n, {2}), shearDepth = perCase(n, {2}),
                        misesMax = perCase(n, {2}), misesDepth = perCase(n, {2}), tensile = perCase(n, {2, 2});
    py::array_t<bool> valid(static_cast<py::ssize_t>(n)), circular(static_cast<py::ssize_t>(n));
    CaseTexts texts(n);

    const CaseInput in[15] = {{R1x, cases}, {R1y, cases}, {R2x, cases},      {R2y, cases},       {E1, cases},
                              {nu1, cases}, {E2, cases},  {nu2, cases},      {Fn, cases},        {angle, cases},
                              {Ra1, cases}, {Ra2, cases}, {friction, cases}, {sigmaMax1, cases}, {sigmaMax2, cases}};
    const CaseInput force(tangentialForce, cases);
    double *oa = a.mutable_data(), *ob = b.mutable_data(), *oba = bOverA.mutable_data(), *op0 = p0.mutable_data(),
           *opm = pMean.mutable_data(), *oap = approach.mutable_data(), *ost = stiffness.mutable_data(),
           *oen = energy.mutable_data(), *otg = tangential.mutable_data(), *osm = shearMax.mutable_data(),
           *osd = shearDepth.mutable_data(), *omm = misesMax.mutable_data(), *omd = misesDepth.mutable_data(),
           *ote = tensile.mutable_data();
    bool *ova = valid.mutable_data(), *oci = circular.mutable_data();
    {
        py::gil_scoped_release release;
        forEachIndex(n, kCaseChunk, [&](std::size_t i) {
            PointCase c;
            c.R1x = in[0][i];
            c.R1y = in[1][i];
            c.R2x = in[2][i];
            c.R2y = in[3][i];
            c.E1 = in[4][i];
            c.nu1 = in[5][i];
            c.E2 = in[6][i];
            c.nu2 = in[7][i];
            c.Fn = in[8][i];
            c.angle = in[9][i];
            c.Ra1 = in[10][i];
            c.Ra2 = in[11][i];
            c.friction = in[12][i];
            c.sigmaMax1 = in[13][i];
            c.sigmaMax2 = in[14][i];
            c.tangentialForce = force[i];
            c.slip = slip;
            c.maxima = maxima;
            c.film = filmCase(filmIn, i, film, entrainment, flash);
            PointOutcome o = solvePointContact(c);
            slipRows.set(i, o.slipRows);
            filmColumns.set(i, o.film);
            tableColumns.set(i, o.tableValues);
            oa[i] = o.a;
            ob[i] = o.b;
            oba[i] = o.bOverA;
            op0[i] = o.p0;
            opm[i] = o.pMean;
            oap[i] = o.approach;
            ost[i] = o.stiffness;
            oen[i] = o.energy;
            for (int k = 0; k < 2; ++k) {
                otg[2 * i + k] = o.tangentialStiffness[k];
                osm[2 * i + k] = o.shearMax[k];
                osd[2 * i + k] = o.shearDepth[k];
                omm[2 * i + k] = o.misesMax[k];
                omd[2 * i + k] = o.misesDepth[k];
                ote[4 * i + 2 * k] = o.tensile[k][0];
                ote[4 * i + 2 * k + 1] = o.tensile[k][1];
            }
            ova[i] = o.valid;
            oci[i] = o.circular;
            texts.set(i, o.message, o.warnings);
        });
    }
    py::dict out;
    out["a"] = a;
    out["b"] = b;
    out["b_over_a"] = bOverA;
    out["p0"] = p0;
    out["p_mean"] = pMean;
    out["approach"] = approach;
    out["stiffness"] = stiffness;
    out["energy"] = energy;
    out["tangential_stiffness"] = tangential;
    out["shear_max"] = shearMax;
    out["shear_depth"] = shearDepth;
    out["mises_max"] = misesMax;
    out["mises_depth"] = misesDepth;
    out["tensile"] = tensile;
    out["valid"] = valid;
    out["circular"] = circular;
    slipRows.put(out);
    filmColumns.put(out);
    tableColumns.put(out);
    texts.put(out);
    return out;
}

py::dict lineContact(const Input& R1, const Input& R2, const Input& E1, const Input& nu1, const Input& E2,
                     const Input& nu2, const Input& Fn, const Input& length, const Input& D1, const Input& D2,
                     const Input& Ra1, const Input& Ra2, const Input& friction, const Input& sigmaMax1,
                     const Input& sigmaMax2, const Input& tangentialForce, const Input& speed1, const Input& speed2,
                     const Input& eta0, const Input& alpha, const Input& filmRa1, const Input& filmRa2,
                     const Input& entrainmentAngle, const Input& beta, const Input& oilConductivity,
                     const Input& flashFriction, const Input& bulkTemperature, const Input& temperatureLimit,
                     const Input& conductivity1, const Input& conductivity2, const Input& density1,
                     const Input& density2, const Input& specificHeat1, const Input& specificHeat2, int slip,
                     bool maxima, bool film, bool flash, const std::optional<CaseIndices>& calculated) {
    const std::size_t count = caseCount({&R1,
                                         &R2,
                                         &E1,
                                         &nu1,
                                         &E2,
                                         &nu2,
                                         &Fn,
                                         &length,
                                         &D1,
                                         &D2,
                                         &Ra1,
                                         &Ra2,
                                         &friction,
                                         &sigmaMax1,
                                         &sigmaMax2,
                                         &tangentialForce,
                                         &speed1,
                                         &speed2,
                                         &eta0,
                                         &alpha,
                                         &filmRa1,
                                         &filmRa2,
                                         &entrainmentAngle,
                                         &beta,
                                         &oilConductivity,
                                         &flashFriction,
                                         &bulkTemperature,
                                         &temperatureLimit,
                                         &conductivity1,
                                         &conductivity2,
                                         &density1,
                                         &density2,
                                         &specificHeat1,
                                         &specificHeat2});
    const CalculatedCases cases(count, calculated);
    const std::size_t n = cases.size();
    SlipColumns slipRows(n, true);
    FilmColumns filmColumns(n, true, film);
    TableColumns tableColumns(n, ContactKind::Line);
    const CaseInput filmIn[kFilmInputs] = {{speed1, cases},
                                           {speed2, cases},
                                           {eta0, cases},
                                           {alpha, cases},
                                           {filmRa1, cases},
                                           {filmRa2, cases},
                                           {entrainmentAngle, cases},
                                           {beta, cases},
                                           {oilConductivity, cases},
                                           {flashFriction, cases},
                                           {bulkTemperature, cases},
                                           {temperatureLimit, cases},
                                           {conductivity1, cases},
                                           {conductivity2, cases},
                                           {density1, cases},
                                           {density2, cases},
                                           {specificHeat1, cases},
                                           {specificHeat2, cases}};
    py::array_t<double> b = perCase(n), p0 = perCase(n), approach = perCase(n), stiffness = perCase(n),
                        energy = perCase(n), tensile = perCase(n);
    py::array_t<double> shearMax = perCase(n, {2}), shearDepth = perCase(n, {2}), misesMax = perCase(n, {2}),
                        misesDepth = perCase(n, {2});
    py::array_t<bool> valid(static_cast<py::ssize_t>(n));
    CaseTexts texts(n);

    const CaseInput in[15] = {{R1, cases},  {R2, cases},  {E1, cases},       {nu1, cases},       {E2, cases},
                              {nu2, cases}, {Fn, cases},  {length, cases},   {D1, cases},        {D2, cases},
                              {Ra1, cases}, {Ra2, cases}, {friction, cases}, {sigmaMax1, cases}, {sigmaMax2, cases}};
    const CaseInput force(tangentialForce, cases);
    double *ob = b.mutable_data(), *op0 = p0.mutable_data(), *oap = approach.mutable_data(),
           *ost = stiffness.mutable_data(), *oen = energy.mutable_data(), *ote = tensile.mutable_data(),
           *osm = shearMax.mutable_data(), *osd = shearDepth.mutable_data(), *omm = misesMax.mutable_data(),
           *omd = misesDepth.mutable_data();
    bool* ova = valid.mutable_data();
    {
        py::gil_scoped_release release;
        forEachIndex(n, kCaseChunk, [&](std::size_t i) {
            LineCase c;
            c.R1 = in[0][i];
            c.R2 = in[1][i];
            c.E1 = in[2][i];
            c.nu1 = in[3][i];
            c.E2 = in[4][i];
            c.nu2 = in[5][i];
            c.Fn = in[6][i];
            c.length = in[7][i];
            c.D1 = in[8][i];
            c.D2 = in[9][i];
            c.Ra1 = in[10][i];
            c.Ra2 = in[11][i];
            c.friction = in[12][i];
            c.sigmaMax1 = in[13][i];
            c.sigmaMax2 = in[14][i];
            c.tangentialForce = force[i];
            c.slip = slip;
            c.maxima = maxima;
            c.film = filmCase(filmIn, i, film, 0, flash);
            LineOutcome o = solveLineContact(c);
            slipRows.set(i, o.slipRows);
            filmColumns.set(i, o.film);
            tableColumns.set(i, o.tableValues);
            ob[i] = o.b;
            op0[i] = o.p0;
            oap[i] = o.approach;
            ost[i] = o.stiffness;
            oen[i] = o.energy;
            ote[i] = o.tensile;
            for (int k = 0; k < 2; ++k) {
                osm[2 * i + k] = o.shearMax[k];
                osd[2 * i + k] = o.shearDepth[k];
                omm[2 * i + k] = o.misesMax[k];
                omd[2 * i + k] = o.misesDepth[k];
            }
            ova[i] = o.valid;
            texts.set(i, o.message, o.warnings);
        });
    }
    py::dict out;
    out["b"] = b;
    out["p0"] = p0;
    out["approach"] = approach;
    out["stiffness"] = stiffness;
    out["energy"] = energy;
    out["shear_max"] = shearMax;
    out["shear_depth"] = shearDepth;
    out["mises_max"] = misesMax;
    out["mises_depth"] = misesDepth;
    out["tensile"] = tensile;
    out["valid"] = valid;
    slipRows.put(out);
    filmColumns.put(out);
    tableColumns.put(out);
    texts.put(out);
    return out;
}

py::array_t<double> pointStress(const Input& a, const Input& b, const Input& p0, const Input& nu, const Input& mu,
                                const Input& circular, const Input& x, const Input& y, const Input& z) {
    const std::size_t n = commonLength({&a, &b, &p0, &nu, &mu, &circular, &x, &y, &z});
    py::array_t<double> out = perCase(n, {6});
    const double* in[9] = {a.data(),        b.data(), p0.data(), nu.data(), mu.data(),
                           circular.data(), x.data(), y.data(),  z.data()};
    double* o = out.mutable_data();
    {
        py::gil_scoped_release release;
        forEachIndex(n, kPointChunk, [&](std::size_t i) {
            pointStressAt(in[0][i], in[1][i], in[2][i], in[3][i], in[4][i], in[5][i] != 0, in[6][i], in[7][i], in[8][i],
                          o + 6 * i);
        });
    }
    return out;
}

py::array_t<double> lineStress(const Input& b, const Input& p0, const Input& nu, const Input& mu, const Input& x,
                               const Input& z) {
    const std::size_t n = commonLength({&b, &p0, &nu, &mu, &x, &z});
    py::array_t<double> out = perCase(n, {6});
    const double* in[6] = {b.data(), p0.data(), nu.data(), mu.data(), x.data(), z.data()};
    double* o = out.mutable_data();
    {
        py::gil_scoped_release release;
        forEachIndex(n, kPointChunk, [&](std::size_t i) {
            lineStressAt(in[0][i], in[1][i], in[2][i], in[3][i], in[4][i], in[5][i], o + 6 * i);
        });
    }
    return out;
}

} // namespace

PYBIND11_MODULE(_calvoro, m) {
    m.doc() = "Calvoro's contact engines on flat float64 arrays; use the calvoro package instead.";
    m.attr("__version__") = CALVORO_VERSION_TEXT;
    m.def("point_contact", &pointContact, "One point contact per element (SI units); returns a dict of arrays.",
          py::arg("R1x"), py::arg("R1y"), py::arg("R2x"), py::arg("R2y"), py::arg("E1"), py::arg("nu1"), py::arg("E2"),
          py::arg("nu2"), py::arg("Fn"), py::arg("angle"), py::arg("Ra1"), py::arg("Ra2"), py::arg("friction"),
          py::arg("sigma_max1"), py::arg("sigma_max2"), py::arg("tangential_force"), py::arg("speed1"),
          py::arg("speed2"), py::arg("eta0"), py::arg("alpha"), py::arg("film_Ra1"), py::arg("film_Ra2"),
          py::arg("entrainment_angle"), py::arg("film_beta"), py::arg("oil_conductivity"), py::arg("flash_friction"),
          py::arg("bulk_temperature"), py::arg("temperature_limit"), py::arg("conductivity1"), py::arg("conductivity2"),
          py::arg("density1"), py::arg("density2"), py::arg("specific_heat1"), py::arg("specific_heat2"),
          py::arg("slip"), py::arg("maxima"), py::arg("film"), py::arg("entrainment"), py::arg("flash"),
          py::arg("calculated"));
    m.def("line_contact", &lineContact, "One line contact per element (SI units); returns a dict of arrays.",
          py::arg("R1"), py::arg("R2"), py::arg("E1"), py::arg("nu1"), py::arg("E2"), py::arg("nu2"), py::arg("Fn"),
          py::arg("length"), py::arg("D1"), py::arg("D2"), py::arg("Ra1"), py::arg("Ra2"), py::arg("friction"),
          py::arg("sigma_max1"), py::arg("sigma_max2"), py::arg("tangential_force"), py::arg("speed1"),
          py::arg("speed2"), py::arg("eta0"), py::arg("alpha"), py::arg("film_Ra1"), py::arg("film_Ra2"),
          py::arg("entrainment_angle"), py::arg("film_beta"), py::arg("oil_conductivity"), py::arg("flash_friction"),
          py::arg("bulk_temperature"), py::arg("temperature_limit"), py::arg("conductivity1"), py::arg("conductivity2"),
          py::arg("density1"), py::arg("density2"), py::arg("specific_heat1"), py::arg("specific_heat2"),
          py::arg("slip"), py::arg("maxima"), py::arg("film"), py::arg("flash"), py::arg("calculated"));
    m.def("warning_lists", &warningLists, "An object array of a new list per case: the list its code names.",
          py::arg("lists"), py::arg("codes"));
    m.def("quantities", &quantities, "The table of output quantities: a list of dicts, one per quantity.");
    m.def("point_stress", &pointStress, "Stresses (n, 6) under point contacts at points x, y, z (m).", py::arg("a"),
          py::arg("b"), py::arg("p0"), py::arg("nu"), py::arg("mu"), py::arg("circular"), py::arg("x"), py::arg("y"),
          py::arg("z"));
    m.def("line_stress", &lineStress, "Stresses (n, 6) under line contacts at points x, z (m).", py::arg("b"),
          py::arg("p0"), py::arg("nu"), py::arg("mu"), py::arg("x"), py::arg("z"));
    calvoro::python::registerProfiledContact(m);
}
