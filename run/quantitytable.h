#pragma once
// The one table of the program's output quantities: for every result calvoro-cli writes and the
// Python module returns, its friendly name (the module's attribute, the CLI's --names friendly
// member), its designed names per contact, whether it is per body, the contacts that have it, its
// display unit, its caption line, a one-line description, how to read it from the typed results
// and whether a sweep may plot it. The CLI's CSV columns and member lists, the module's
// attribute lists and stubs are made from it or checked against it. No Qt.
#include "run/displayunits.h"
#include "run/runresults.h"

#include <string>
#include <vector>

namespace calvoro {

enum class QuantityContacts { Both, Point, Line };

enum class QuantityKind {
    Number, // a number per element (SI base units)
    Text,
    Flag,
    TextList, // a list of texts (warnings, errors)
};

// Which of the answer's members a row is: the status of the answer, a result of the contact, or
// one of the lubricant film and strength margins (written after the contact's results).
enum class QuantityGroup { Status, Contact, FilmAndMargins };

struct OutputQuantity {
    // The friendly name; nullptr for a member of the designed set only.
    const char* name;
    // The designed members of a point and of a line contact, one per element (body 1, body 2;
    // a point contact's tensile stresses in the order A1, B1, A2, B2); nullptr where the set
    // has none. A member the designed set shares with the friendly one has its friendly name.
    const char* designedPoint[4];
    const char* designedLine[2];
    QuantityContacts contacts;
    QuantityKind kind;
    QuantityGroup group;
    // Elements under the friendly name: 1, 2 (per body, or along x and y), or 4 (per body at the
    // ends of a and b, the module's shape (2, 2)); a line contact's tensile stress has 1.
    int elements;
    // The suffixes of the friendly CSV columns of elements ("_1", "_2"; "_x", "_y"); the column
    // of the whole member is left out where the member has elements.
    const char* suffix[2];
    DisplayQuantity unit;
    int captionLine; // language line of its caption; -1 where none names it
    const char* description;
    // The designed member it follows among the designed CSV columns, where that order differs
    // from this table's (the designed record puts the stresses before the approach); nullptr:
    // in table order.
    const char* designedAfter;
    bool sweepable;
    // An attribute of the Python module's results (the free-rolling shear, the hardness text and
    // the answer's own members are calvoro-cli's alone).
    bool module;
    // The value of element `element` as the module gives it (NaN where there is none); nullptr for
    // a text or a flag.
    double (*value)(const RunResults& r, int element);
    // Written by calvoro-cli and the module straight from `value` (the members older than the
    // table have writers of their own, kept for their exact conventions).
    bool fromTable;
    // Written by the module straight from `value` (NaN where there is none; a flag as 1 or 0)
    // where calvoro-cli has a writer of its own.
    bool moduleFromTable;
};

// Every output quantity, in the order of the friendly CSV columns.
const std::vector<OutputQuantity>& outputQuantities();

bool hasContact(const OutputQuantity& q, ContactKind kind);

// The members of calvoro-cli's answer of a contact under either set of names, with the
// status members ("contact", "ok" or "valid", ...), in table order.
std::vector<std::string> outputMembers(ContactKind kind, bool friendly);

// A column of calvoro-cli's CSV output: the member of the answer and, for an array member, the
// element (and the element within it).
struct QuantityColumn {
    std::string name;
    std::string member;
    int index = -1;
    int subIndex = -1;
};

// The CSV columns under either set of names, both contacts together.
std::vector<QuantityColumn> outputColumns(bool friendly);

// The module's result attributes of a contact: numbers, per-body numbers, texts, and those the
// module writes straight from the table.
std::vector<std::string> moduleAttributes(ContactKind kind);

// The rows calvoro-cli and the module write straight from the table, for a contact, in table
// order.
std::vector<const OutputQuantity*> tableWritten(ContactKind kind);

// The rows the module writes straight from the table, for a contact, in table order: those above
// and the module's own.
std::vector<const OutputQuantity*> moduleTableWritten(ContactKind kind);

} // namespace calvoro
