#pragma once
// A header that names the disciplines without including their header: it
// compiles only after an includer's earlier include brought them.
namespace Planted {

inline constexpr Norvaskel::Discipline kDiscipline = Norvaskel::Discipline::kDucting;

}  // namespace Planted
