// The input reader: the keyword input file read block by block into the input
// data blocks, and the conversion of US customary input to internal units.
#pragma once

namespace quirn {

// Reads the input file from its second line to "END" and builds the
// axial-thrust table; a fatal input error leaves RunState.i_Error_Code set.
void Read_Input_Data();
// Converts US customary input once to inches, pounds, psi and pci.
void Convert_Input_Units_USCS();
// SI input is already in internal units; marks it as converted.
void Convert_Input_Units_SI();

} // namespace quirn
