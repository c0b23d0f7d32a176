// File units of the engine and their line-at-a-time writing (File_Units.h).
// A unit written while it is not connected to a file (before the start-up
// has opened it, or when it could not be opened) hands its lines to the
// run-message file when that one is connected, else to the console, so
// error texts from the start-up are never lost and the engine creates no
// file of its own making in the working directory. A failed write to a
// file (not to the console) is remembered on the unit of that file.
#include "report/File_Units.h"

#include <algorithm>
#include <cerrno>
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


void OutUnit::note_failure(int error)
{
    if (fail_order_ != 0) return;
    fail_order_ = ++g_failures_found;
    errno_ = error;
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

OutUnit* OutUnit::receiver()
{
    if (number_ == UNIT_CONSOLE) return nullptr;
    if (fp_ && !reading_) return this;
    OutUnit& messages = g_units[UNIT_RUNMSG];
    return messages.fp_ && !messages.reading_ ? &messages : nullptr;
}

void OutUnit::end_line()
{
    OutUnit* to = receiver();
    FILE* f = to ? to->fp_ : stderr;
    const bool ok = std::fwrite(line_.data(), 1, line_.size(), f) == line_.size() && std::fputc('\n', f) != EOF;
    if (!ok && to) to->note_failure(errno);
    line_.clear();
    pos_ = 0;
}

bool OutUnit::flush()
{
    if (fp_ && !reading_ && (std::fflush(fp_) != 0 || std::ferror(fp_))) note_failure(errno);
    return !write_failed();
}

bool OutUnit::open_write(const std::string& name)
{
    close();
    errno = 0;
    fp_ = std::fopen(name.c_str(), "w");
    errno_ = fp_ ? 0 : errno;
    name_ = name;
    reading_ = false;
    fail_order_ = 0;
    Use_Write_Buffer(fp_, number_);
    return fp_ != nullptr;
}

bool OutUnit::open_read(const std::string& name)
{
    close();
    errno = 0;
    fp_ = std::fopen(name.c_str(), "rb");
    errno_ = fp_ ? 0 : errno;
    name_ = name;
    reading_ = true;
    fail_order_ = 0;
    // A directory opens for reading on this platform but holds no lines.
    struct stat st;
    if (fp_ && (fstat(fileno(fp_), &st) != 0 || S_ISDIR(st.st_mode))) {
        std::fclose(fp_);
        fp_ = nullptr;
        errno_ = EISDIR;
    }
    return fp_ != nullptr;
}

void OutUnit::close()
{
    // An open line is ended where the unit's lines go, also when the unit is
    // not connected to a file of its own.
    if (!reading_ && (!line_.empty() || pos_ > 0)) end_line();
    line_.clear();
    pos_ = 0;
    if (fp_) {
        if (!reading_ && (std::fflush(fp_) != 0 || std::ferror(fp_))) note_failure(errno);
        if (std::fclose(fp_) != 0 && !reading_) note_failure(errno);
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
    if (!fp_) note_failure(errno);
    Use_Write_Buffer(fp_, number_);
}

} // namespace quirn
