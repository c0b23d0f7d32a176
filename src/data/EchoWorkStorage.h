// EchoWorkStorage: text work areas of the report opening (owned by the input
// echo): the split parts of a file name, the long-text line buffers and the
// clock values. Kept between calls but rewritten before every use; each part
// is stored blank-filled and cut to its field.
#pragma once
#include "data/FArray.h"
#include "data/FText.h"

namespace quirn {

struct EchoWorkStorage_Block {
    FText<256> c_File_Name_Copy;          // copy of the input file name being split
    FText<3> c_Path_Drive;                // drive of the last split name ("C:" on Windows, else blank)
    FText<256> c_Path_Directory;          // directory of the last split name, with its trailing separator
    FText<256> c_Path_Base_Name;          // base name of the last split name
    FText<5> c_Path_Extension;            // extension with its dot, cut to 5 characters
    FText<256> c_Name_Buffer;             // trimmed base name followed by the 5-character extension field
    FText<256> c_Long_Text_Copy;          // copy of the text being broken into report lines
    FArray<FText<80>, 4> c_Long_Text_Lines;   // the text broken into lines of at most 80 characters
    FArray<int, 8> i_Date_Time;           // year, month, day, minutes from UTC, hour, minute, second, milliseconds
};
inline EchoWorkStorage_Block EchoWorkStorage;

} // namespace quirn
