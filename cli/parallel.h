#pragma once
// Answers a stream of input items on several threads and hands the answers on in the order of
// the items, with a bounded number of items in flight: the memory does not grow with the input.

#include <cstddef>
#include <functional>
#include <string>

namespace calvoro::cli {

// One input item: its text, or why it could not be read, and its number in the input.
struct InputItem {
    std::string text;
    std::string readError;
    std::size_t number = 0;
};

struct InOrderLimits {
    // Threads that compute answers; 1 reads, computes and writes item by item on the calling thread.
    unsigned jobs = 1;
    // Items read but not yet written, and the bytes of their texts and answers; one item is
    // always let through, whatever its size.
    std::size_t maxItems = 256;
    std::size_t maxBytes = std::size_t{64} << 20;
};

// `read` fills the next item, false at the end of the input (with several jobs on a thread of its
// own, so that answers are written while it waits for input). `answer` turns an item into its
// output text on one of the jobs; it must not throw. `write` receives the answers in the order
// of the items on the calling thread, and `idle` is called whenever no answer is ready to be
// written (a moment to flush the output).
void answerInOrder(const InOrderLimits& limits, const std::function<bool(InputItem&)>& read,
                   const std::function<std::string(const InputItem&)>& answer,
                   const std::function<void(const std::string&)>& write, const std::function<void()>& idle);

// The value of --jobs: a whole number from 1 to kMaxJobs. False for anything else.
constexpr unsigned kMaxJobs = 1024;
bool parseJobs(const std::string& text, unsigned& jobs);
// The cores of this machine (at least 1).
unsigned allCores();

} // namespace calvoro::cli
