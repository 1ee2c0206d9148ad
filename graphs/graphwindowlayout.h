#pragma once
// Places in the graph window shared by its parts, in pixels of the window: the plot area,
// the row of the legend strips and the option column's width.
namespace calvoro::graphlayout {

inline constexpr int kPlotLeft = 72;
inline constexpr int kPlotTop = 49;
inline constexpr int kPlotWidth = 452;
inline constexpr int kPlotHeight = 500;
inline constexpr int kLegendTop = 552;
inline constexpr int kColumnWidth = 236;

} // namespace calvoro::graphlayout
