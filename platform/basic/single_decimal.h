// The decimal a Single stands for. Widening a float to a double keeps its
// binary noise (40.55f becomes 40.5499992370605); the shortest decimal that
// reads back as the same float is what was typed. A Single is written to a
// table in this form, so the file, a sheet or an export reads 40.55, and
// reading it back as a Single loses nothing.
#pragma once

namespace zuv::basic {

// The double of the shortest decimal that reads back as value.
double ShortestDecimalDouble(float value);

} // namespace zuv::basic
