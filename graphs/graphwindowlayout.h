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
// Left of the line graph: the vertical axis's caption, then the column of its labels, each label
// centred on its grid line, then the plot.
inline constexpr int kCaptionLeft = 6;
inline constexpr int kCaptionGap = 6;
inline constexpr int kLabelGap = 4;
inline constexpr int kLeftLabelHalfHeight = 8;

} // namespace calvoro::graphlayout
