#pragma once
// calvoro._calvoro.profiled_contact: the numerical solve of one profiled contact for the Python
// package, the same run as calvoro-cli's "profile" member (run/profiledanswer.h).
#include <pybind11/pybind11.h>

namespace calvoro::python {

// Adds profiled_contact to the extension module.
void registerProfiledContact(pybind11::module_& m);

} // namespace calvoro::python
