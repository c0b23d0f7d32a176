// File units of the engine and their line-at-a-time writing (File_Units.h).
// A unit written before it is connected to a file writes to "fort.N" in the
// working directory (the console for unit 0), as a formatted write to an
// unconnected unit does, so error texts from the start-up are never lost.
#include "report/File_Units.h"

#include <algorithm>
#include <cstring>

#include <sys/stat.h>

namespace quirn {

static OutUnit g_units[10] = {OutUnit(0), OutUnit(1), OutUnit(2), OutUnit(3), OutUnit(4),
                              OutUnit(5), OutUnit(6), OutUnit(7), OutUnit(8), OutUnit(9)};

// Output files write through a large buffer of their own: a report or plot
// file of megabytes then takes a few hundred writes to the system, not
// thousands.
constexpr size_t kWriteBuffer = 1 << 16;
static char g_write_buffers[10][kWriteBuffer];

static void Use_Write_Buffer(FILE* fp, int number)
{
    if (fp && number >= 0 && number <= 9) std::setvbuf(fp, g_write_buffers[number], _IOFBF, kWriteBuffer);
}

OutUnit& Out(int unit)
{
    if (unit < 0 || unit > 9) unit = 0;
    return g_units[unit];
}

void Set_Decimal_Comma(bool comma)
{
    g_units[UNIT_REPORT].set_comma(comma);
    g_units[UNIT_RUNMSG].set_comma(comma);
}

char OutUnit::mark() const { return comma_ ? ',' : '.'; }

OutUnit& OutUnit::operator<<(Tab t)
{
    int target = t.col - 1;
    if (target < 0) target = 0;
    if ((int)line_.size() < target) line_.append(target - line_.size(), ' ');
    pos_ = target;
    return *this;
}

OutUnit& OutUnit::operator<<(const NumField& f)
{
    if (pos_ == (int)line_.size()) {
        // At the end of the line (the usual case): render straight into it.
        Append_Field(line_, f, mark());
        pos_ = (int)line_.size();
    } else {
        put(Render_Field(f, mark()));
    }
    return *this;
}

void OutUnit::put(const std::string& s)
{
    if (pos_ == (int)line_.size()) {
        line_.append(s);
        pos_ += (int)s.size();
        return;
    }
    // Overwrites from the current column (a tab may have moved it left).
    if ((int)line_.size() < pos_) line_.append(pos_ - line_.size(), ' ');
    line_.replace(pos_, std::min(s.size(), line_.size() - pos_), s);
    pos_ += (int)s.size();
}

FILE* OutUnit::stream()
{
    if (number_ == UNIT_CONSOLE) return stderr;
    if (!fp_) {
        name_ = "fort." + std::to_string(number_);
        fp_ = std::fopen(name_.c_str(), "w");
        reading_ = false;
        if (!fp_) return stderr;
        Use_Write_Buffer(fp_, number_);
    }
    return fp_;
}

void OutUnit::end_line()
{
    FILE* f = stream();
    std::fwrite(line_.data(), 1, line_.size(), f);
    std::fputc('\n', f);
    line_.clear();
    pos_ = 0;
}

bool OutUnit::open_write(const std::string& name)
{
    close();
    fp_ = std::fopen(name.c_str(), "w");
    name_ = name;
    reading_ = false;
    Use_Write_Buffer(fp_, number_);
    return fp_ != nullptr;
}

bool OutUnit::open_read(const std::string& name)
{
    close();
    fp_ = std::fopen(name.c_str(), "rb");
    name_ = name;
    reading_ = true;
    // A directory opens for reading on this platform but holds no lines.
    struct stat st;
    if (fp_ && (fstat(fileno(fp_), &st) != 0 || S_ISDIR(st.st_mode))) {
        std::fclose(fp_);
        fp_ = nullptr;
    }
    return fp_ != nullptr;
}

void OutUnit::close()
{
    if (fp_ && !reading_ && (!line_.empty() || pos_ > 0)) end_line();
    line_.clear();
    pos_ = 0;
    if (fp_) std::fclose(fp_);
    fp_ = nullptr;
    reading_ = false;
}

void OutUnit::rewind()
{
    line_.clear();
    pos_ = 0;
    if (!fp_) return;
    if (reading_) { std::rewind(fp_); return; }
    fp_ = std::freopen(name_.c_str(), "w", fp_);
    Use_Write_Buffer(fp_, number_);
}

} // namespace quirn
