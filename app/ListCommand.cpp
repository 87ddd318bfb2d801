/*
 * Runs one list command from start to finish. It gathers the text of each input pane, splits each
 * text into lines on LF inside the work, and runs the command's work off the event loop under a
 * progress box. It then puts the result either back into the input it came from or into a result
 * pane of its own. The whole run sits inside runBusy, so the wait cursor lasts until the result is
 * filled in.
 */
#include "ListCommand.h"

#include "lists/MemoryFailure.h"
#include "widgets/LongCommand.h"

#include <QElapsedTimer>
#include <algorithm>
#include <new>

namespace app {

namespace {

// The work on the inputs' lines; std::bad_alloc becomes the failure that names
// the task and the size of its lists.
ListResult work(const ListCommand& command, std::span<const std::string_view> texts,
                platform::Progress& progress) {
    try {
        // Splitting happens inside the work, so large inputs report progress, and running out of
        // memory is caught below.
        std::vector<lists::SplitText> split;
        for (const std::string_view text : texts)
            split.push_back(lists::splitLines(text, '\n', &progress));
        // Each text is paired with the lines split from it at the same index, in the command's
        // input order.
        std::vector<ListInput> inputs;
        for (size_t i = 0; i < texts.size(); ++i)
            inputs.push_back({texts[i], split[i].lines});
        return command.work(inputs, progress);
    } catch (const std::bad_alloc&) {
        // Running out of memory while splitting or working turns into a failure that names the
        // task and the sizes of the input texts.
        throw lists::notEnoughMemoryFor(command.task, texts);
    }
}

} // namespace

bool runListCommand(const PageContext& context, const ListCommand& command) {
    bool shown = false;
    context.runBusy([&] {
        QElapsedTimer started;
        started.start();
        std::vector<std::string_view> texts;
        // The total byte count of all inputs. Past half of ListArea::largeText, workShare gives
        // the work 0.8 of the bar and leaves the rest for the fill.
        size_t size = 0;
        for (const ListPane* input : command.inputs) {
            texts.push_back(input->text());
            size += texts.back().size();
        }
        // The pane is compared by pointer: a tool lists its own pane as both input and result.
        const bool inPlace =
            std::ranges::find(command.inputs, &command.result) != command.inputs.end();
        ListResult result;
        widgets::LongCommand run = context.longCommand(command.label, started);
        try {
            // A false return means the user cancelled, so nothing is changed and shown stays
            // false.
            if (!run.run(
                    [&](platform::Progress& progress) { result = work(command, texts, progress); },
                    workShare(size)))
                return;
        } catch (...) {
            // A separate result pane is emptied so it shows no stale result; an input used as the
            // result keeps its text.
            if (!inPlace)
                command.result.clear();
            throw;
        }
        if (inPlace)
            command.result.replaceText(result.text, run.box());
        else
            command.result.show(result.text, command.inputs.front()->format(), &run.box());
        // Said until the next command: a command without a word clears the last one's.
        command.result.explainLineCount(result.detail);
        shown = true;
    });
    return shown;
}

} // namespace app
