/*
 * Lists printers and submits PDF files through CUPS, whose library is opened at run time.
 * TCupsSpooler gets a table of the library's functions before each operation; without it the list
 * is empty and Submit reports an error. Paper sizes come from a printer's media option and are
 * turned into pixels. PrintSpooler hands out the installed spooler and makes the CUPS one when
 * none is set.
 */
#include "platform/vcl/PrinterSpooler.h"

#include "platform/vcl/RuntimeLibrary.h"
#include "platform/vcl/StringUtils.h"

#include "platform/kernel/Cp1252.h"

#include <cups/cups.h>

#include <cmath>
#include <cstdlib>

namespace vcl {

namespace {

// The print system's library is opened when printing first asks for it, not
// at every start: loading it and what it needs costs more than the rest of
// the program's loading.
struct TCupsLibrary {
    // decltype takes only the type from the CUPS header, so the program does not have to be linked
    // with the library.
    decltype(&::cupsGetDests) GetDests = nullptr;
    decltype(&::cupsFreeDests) FreeDests = nullptr;
    decltype(&::cupsGetOption) GetOption = nullptr;
    decltype(&::cupsAddOption) AddOption = nullptr;
    decltype(&::cupsFreeOptions) FreeOptions = nullptr;
    decltype(&::cupsPrintFile) PrintFile = nullptr;
    decltype(&::cupsLastErrorString) LastErrorString = nullptr;

    // Null when the library or one of its functions is missing.
    static const TCupsLibrary* Get()
    {
        // Tried once per run: a failed load is remembered as null and not repeated.
        static const TCupsLibrary* const loaded = Load();
        return loaded;
    }

private:
    static const TCupsLibrary* Load()
    {
        void* lib = OpenRuntimeLibrary("libcups.so.2");
        if (!lib)
            return nullptr;
        static TCupsLibrary cups;
        // The search stops at the first missing function and the whole table is refused, so
        // callers need not test single pointers.
        auto find = [lib](auto& fn, const char* name) { return FindFunction(lib, fn, name); };
        if (!(find(cups.GetDests, "cupsGetDests") && find(cups.FreeDests, "cupsFreeDests")
              && find(cups.GetOption, "cupsGetOption") && find(cups.AddOption, "cupsAddOption")
              && find(cups.FreeOptions, "cupsFreeOptions") && find(cups.PrintFile, "cupsPrintFile")
              && find(cups.LastErrorString, "cupsLastErrorString")))
            return nullptr;
        return &cups;
    }
};

int ToPixels(double size, bool inches, int dpi)
{
    // 210 mm at 300 dots per inch is 210 / 25.4 * 300 = 2480.3, so 2480 pixels; 297 mm gives 3508.
    return static_cast<int>(std::lround((inches ? size : size / 25.4) * dpi));
}

// "148x210mm", "8.5x14in".
bool ParseDimensions(std::string_view text, int dpi, int& width, int& height)
{
    bool inches = text.ends_with("in");
    if (!inches && !text.ends_with("mm"))
        return false;
    // strtod needs a terminated string, which a string_view does not promise.
    std::string numbers(text.substr(0, text.size() - 2));
    char* end = nullptr;
    double w = std::strtod(numbers.c_str(), &end);
    if (!end || *end != 'x')
        return false;
    char* end2 = nullptr;
    double h = std::strtod(end + 1, &end2);
    // Nothing may follow the second number. The negated comparisons also refuse NaN, and the limit
    // of 1000 is in the text's own unit. width and height are written only after all tests pass.
    if (!end2 || *end2 != '\0' || !(w > 0) || !(h > 0) || w > 1000 || h > 1000)
        return false;
    width = ToPixels(w, inches, dpi);
    height = ToPixels(h, inches, dpi);
    return true;
}

class TCupsSpooler : public TPrintSpooler {
public:
    std::vector<TPrinterDestination> Destinations() override
    {
        std::vector<TPrinterDestination> list;
        const TCupsLibrary* cups = TCupsLibrary::Get();
        if (!cups)
            return list;
        cups_dest_t* dests = nullptr;
        // CUPS allocates the array; it goes back through FreeDests with the same count, after the
        // strings needed have been copied.
        int count = cups->GetDests(&dests);
        for (int i = 0; i < count; ++i) {
            const cups_dest_t& d = dests[i];
            if (d.instance || !d.name)
                continue; // instances only differ in their options
            TPrinterDestination dest;
            dest.queue = d.name;
            const char* info = cups->GetOption("printer-info", d.num_options, d.options);
            // Falls back to the queue name when the printer has no description or an empty one.
            // Only this display name is converted; the queue stays as CUPS spells it, for Submit.
            dest.name = kernel::Utf8ToCp1252(info && *info ? info : d.name);
            dest.isDefault = d.is_default != 0;
            // With no media option, or one that cannot be read, the destination keeps its default
            // page size.
            if (const char* media = cups->GetOption("media", d.num_options, d.options))
                PageSizeOfMedia(media, dest.dpi, dest.pageWidth, dest.pageHeight);
            list.push_back(dest);
        }
        cups->FreeDests(count, dests);
        return list;
    }

    bool Submit(const std::string& queue, const std::string& pdfPath, const std::string& title, int copies,
                std::string& error) override
    {
        const TCupsLibrary* cups = TCupsLibrary::Get();
        if (!cups) {
            error = "the print system is not installed";
            return false;
        }
        cups_option_t* options = nullptr;
        // AddOption may reallocate the array and returns the new count, so both are passed on from
        // call to call.
        int count = cups->AddOption("copies", std::to_string(copies).c_str(), 0, &options);
        count = cups->AddOption("document-format", "application/pdf", count, &options);
        int job = cups->PrintFile(queue.c_str(), pdfPath.c_str(), kernel::Cp1252ToUtf8(title).c_str(), count, options);
        // Freed before the result is examined, so both outcomes release the options.
        cups->FreeOptions(count, options);
        // cupsPrintFile returns the job's number, and 0 when it failed.
        if (job == 0) {
            const char* why = cups->LastErrorString();
            error = kernel::Utf8ToCp1252(why ? why : "the print system refused the job");
            return false;
        }
        return true;
    }
};

std::unique_ptr<TPrintSpooler>& Installed()
{
    static std::unique_ptr<TPrintSpooler> spooler;
    return spooler;
}

} // namespace

bool PageSizeOfMedia(std::string_view media, int dpi, int& width, int& height)
{
    struct Named {
        const char* name;
        const char* size;
    };
    static const Named kNamed[] = {
        {"A3", "297x420mm"}, {"A4", "210x297mm"}, {"A5", "148x210mm"}, {"A6", "105x148mm"},
        {"Letter", "8.5x11in"}, {"Legal", "8.5x14in"},
    };
    for (const Named& n : kNamed)
        if (SameText(media, n.name))
            return ParseDimensions(n.size, dpi, width, height);
    // Other names carry the size after their last underscore: "iso_a5_148x210mm" leaves
    // "148x210mm", which is 1748 x 2480 pixels at 300 dots per inch.
    size_t underscore = media.rfind('_');
    if (underscore == std::string_view::npos)
        return false;
    return ParseDimensions(media.substr(underscore + 1), dpi, width, height);
}

std::unique_ptr<TPrintSpooler> MakeCupsSpooler()
{
    return std::make_unique<TCupsSpooler>();
}

void SetPrintSpooler(std::unique_ptr<TPrintSpooler> spooler)
{
    // Destroys the spooler set before, so references from PrintSpooler end here. After a null, the
    // next PrintSpooler call makes a CUPS one again.
    Installed() = std::move(spooler);
}

TPrintSpooler& PrintSpooler()
{
    if (!Installed())
        Installed() = MakeCupsSpooler();
    return *Installed();
}

} // namespace vcl
