// File units of the engine and their line-at-a-time writing (File_Units.h).
// A unit written before it is connected to a file writes to "fort.N" in the
// working directory (the console for unit 0), as a formatted write to an
// unconnected unit does, so error texts from the start-up are never lost.
// A failed write to a file (not to the console) is remembered on its unit.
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

// Failures found so far in the run, to order them.
static long g_failures_found = 0;

void Clear_File_Units()
{
    g_failures_found = 0;
    for (int k = 0; k < 10; ++k) {
        g_units[k].close();
        g_units[k] = OutUnit(k);
    }
}

char OutUnit::mark() const { return comma_ ? ',' : '.'; }


void OutUnit::note_failure()
{
    if (fail_order_ == 0) fail_order_ = ++g_failures_found;
}

int First_Failed_Output_Unit()
{
    int first = 0;
    for (int unit : {UNIT_REPORT, UNIT_PLOT, UNIT_RUNMSG}) {
        const long order = g_units[unit].fail_order();
        if (order != 0 && (first == 0 || order < g_units[first].fail_order())) first = unit;
    }
    return first;
}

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

void OutUnit::put(const char* s, std::size_t n)
{
    if (pos_ == (int)line_.size()) {
        line_.append(s, n);
        pos_ += (int)n;
        return;
    }
    // Overwrites from the current column (a tab may have moved it left).
    if ((int)line_.size() < pos_) line_.append(pos_ - line_.size(), ' ');
    line_.replace(pos_, std::min(n, line_.size() - pos_), s, n);
    pos_ += (int)n;
}

OutUnit& OutUnit::operator<<(Blanks b)
{
    if (b.n <= 0) return *this;
    if (pos_ == (int)line_.size()) {
        line_.append((std::size_t)b.n, ' ');
        pos_ += b.n;
    } else {
        put(std::string((std::size_t)b.n, ' '));
    }
    return *this;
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
    const bool ok = std::fwrite(line_.data(), 1, line_.size(), f) == line_.size() && std::fputc('\n', f) != EOF;
    if (!ok && f != stderr) note_failure();
    line_.clear();
    pos_ = 0;
}

bool OutUnit::flush()
{
    if (fp_ && !reading_ && (std::fflush(fp_) != 0 || std::ferror(fp_))) note_failure();
    return !write_failed();
}

bool OutUnit::open_write(const std::string& name)
{
    close();
    fp_ = std::fopen(name.c_str(), "w");
    name_ = name;
    reading_ = false;
    fail_order_ = 0;
    Use_Write_Buffer(fp_, number_);
    return fp_ != nullptr;
}

bool OutUnit::open_read(const std::string& name)
{
    close();
    fp_ = std::fopen(name.c_str(), "rb");
    name_ = name;
    reading_ = true;
    fail_order_ = 0;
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
    if (fp_) {
        if (!reading_ && (std::fflush(fp_) != 0 || std::ferror(fp_))) note_failure();
        if (std::fclose(fp_) != 0 && !reading_) note_failure();
    }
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
    if (!fp_) note_failure();
    Use_Write_Buffer(fp_, number_);
}

} // namespace quirn
