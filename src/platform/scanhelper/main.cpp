// The program's scanner helper: it talks to SANE in a process of its own, so that a device's
// driver can neither stop the program nor keep it from ending. Drivers read in a thread that
// they stop the hard way when a scan ends; a thread stopped inside the memory allocator or the
// loader leaves its lock taken, and the next one to want that lock waits for ever. Here that
// costs only this process, which the program ends once it has what it asked for.
//
//   tolvarin-scan list         one device a line: name, vendor, model and type, tab-separated;
//                              an empty line after the last
//   tolvarin-scan scan DEVICE  "F format depth pixels-per-line bytes-per-line lines" and the
//                              frame's bytes; or "E reason" when the scan failed
//
// Standard output is closed as soon as the answer is complete; SANE is closed after that.
// The program reads each answer to its announced end, whatever the helper does after it.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sane/sane.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Tabs and line ends inside a device's texts would break the line format.
std::string Field(const char* text)
{
    std::string field = text ? text : "";
    for (char& c : field)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return field;
}

bool WriteAll(const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    while (size > 0) {
        const ssize_t written = write(STDOUT_FILENO, bytes, size);
        if (written <= 0)
            return false;
        bytes += written;
        size -= std::size_t(written);
    }
    return true;
}

bool WriteLine(const std::string& line)
{
    return WriteAll(line.data(), line.size()) && WriteAll("\n", 1);
}

// The answer is complete: the program stops waiting here, whatever SANE does next.
void EndAnswer()
{
    close(STDOUT_FILENO);
}

int List()
{
    const SANE_Device** devices = nullptr;
    if (sane_get_devices(&devices, SANE_FALSE) == SANE_STATUS_GOOD && devices)
        for (int i = 0; devices[i]; ++i)
            WriteLine(Field(devices[i]->name) + '\t' + Field(devices[i]->vendor) + '\t' +
                      Field(devices[i]->model) + '\t' + Field(devices[i]->type));
    WriteLine({});
    EndAnswer();
    return 0;
}

int Scan(const char* device)
{
    SANE_Handle handle = nullptr;
    if (const SANE_Status status = sane_open(device, &handle); status != SANE_STATUS_GOOD) {
        WriteLine(std::string("E ") + sane_strstatus(status));
        EndAnswer();
        return 1;
    }
    SANE_Parameters p{};
    SANE_Status status = sane_start(handle);
    if (status == SANE_STATUS_GOOD)
        status = sane_get_parameters(handle, &p);
    // A frame of known size ends with its last byte, without asking the driver for the end:
    // the program has the whole frame before the driver stops its reading thread.
    const std::size_t size =
        p.lines > 0 ? std::size_t(p.lines) * std::size_t(p.bytes_per_line) : std::size_t(512) << 20;
    std::vector<unsigned char> data;
    unsigned char buffer[32768];
    while (status == SANE_STATUS_GOOD && data.size() < size) {
        SANE_Int length = 0;
        status = sane_read(handle, buffer, SANE_Int(std::min(sizeof buffer, size - data.size())),
                           &length);
        if (status == SANE_STATUS_GOOD)
            data.insert(data.end(), buffer, buffer + length);
    }
    if (status != SANE_STATUS_GOOD && status != SANE_STATUS_EOF) {
        WriteLine(std::string("E ") + sane_strstatus(status));
    } else {
        const int lines =
            p.bytes_per_line > 0 ? int(data.size() / std::size_t(p.bytes_per_line)) : 0;
        WriteLine("F " + std::to_string(int(p.format)) + ' ' + std::to_string(p.depth) + ' ' +
                  std::to_string(p.pixels_per_line) + ' ' + std::to_string(p.bytes_per_line) + ' ' +
                  std::to_string(lines));
        WriteAll(data.data(), std::size_t(lines) * std::size_t(std::max(p.bytes_per_line, 0)));
    }
    EndAnswer();
    sane_cancel(handle);
    sane_close(handle);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    SANE_Int version = 0;
    if (sane_init(&version, nullptr) != SANE_STATUS_GOOD) {
        if (std::strcmp(argv[1], "scan") == 0)
            WriteLine("E SANE");
        return 1;
    }
    int result = 2;
    if (std::strcmp(argv[1], "list") == 0)
        result = List();
    else if (std::strcmp(argv[1], "scan") == 0 && argc == 3)
        result = Scan(argv[2]);
    sane_exit();
    return result;
}
