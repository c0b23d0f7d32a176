// The pushover analysis and its report.
#pragma once

namespace quirn {

// Report section and plot records ("Line 16", "Line 17", "Line 17a") of the
// pushover steps solved; nothing when ComputePushover is off.
void Write_Pushover_Results();

} // namespace quirn
