#pragma once
// The film panel's inputs in a case file (FilmCase, the "film" member), read and written by the
// case codec.
#include "session/codec/casecodec.h"
