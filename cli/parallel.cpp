// Ordered parallel answering for calvoro-cli: a reader thread, `jobs` workers and the calling
// thread as the writer, around a window of items in flight.
#include "cli/parallel.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace calvoro::cli {

namespace {

struct Slot {
    InputItem item;
    std::string answer;
    bool done = false;
};

} // namespace

void answerInOrder(const InOrderLimits& limits, const std::function<bool(InputItem&)>& read,
                   const std::function<std::string(const InputItem&)>& answer,
                   const std::function<void(const std::string&)>& write, const std::function<void()>& idle) {
    if (limits.jobs <= 1) {
        InputItem item;
        while (read(item)) {
            write(answer(item));
            idle();
        }
        return;
    }

    std::mutex mutex;
    std::condition_variable roomFree, workReady, answerReady;
    // The items in flight, oldest first. A deque keeps the references of the workers valid while
    // items are added at the back and written ones leave at the front.
    std::deque<Slot> slots;
    std::size_t firstNumber = 0; // sequence number of slots.front()
    std::size_t nextToStart = 0; // sequence number of the next item a worker takes
    std::size_t bytes = 0;
    bool endOfInput = false;
    const std::size_t maxItems = std::max<std::size_t>(1, limits.maxItems);

    std::thread reader([&] {
        for (;;) {
            InputItem item;
            const bool more = read(item);
            std::unique_lock<std::mutex> lock(mutex);
            if (!more) {
                endOfInput = true;
                workReady.notify_all();
                answerReady.notify_one();
                return;
            }
            roomFree.wait(lock, [&] { return slots.empty() || (slots.size() < maxItems && bytes < limits.maxBytes); });
            bytes += item.text.size();
            slots.push_back(Slot{std::move(item), {}, false});
            workReady.notify_one();
        }
    });

    auto work = [&] {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            workReady.wait(lock, [&] { return nextToStart < firstNumber + slots.size() || endOfInput; });
            if (nextToStart >= firstNumber + slots.size())
                return; // the input has ended and every item is taken
            Slot& slot = slots[nextToStart - firstNumber];
            ++nextToStart;
            lock.unlock();
            std::string text = answer(slot.item);
            lock.lock();
            bytes += text.size();
            slot.answer = std::move(text);
            slot.done = true;
            if (&slot == &slots.front())
                answerReady.notify_one();
        }
    };
    std::vector<std::thread> workers;
    workers.reserve(limits.jobs);
    for (unsigned j = 0; j < limits.jobs; ++j)
        workers.emplace_back(work);

    for (;;) {
        std::unique_lock<std::mutex> lock(mutex);
        auto ready = [&] { return (!slots.empty() && slots.front().done) || (endOfInput && slots.empty()); };
        if (!ready()) {
            lock.unlock();
            idle();
            lock.lock();
            answerReady.wait(lock, ready);
        }
        if (slots.empty())
            break; // the end of the input, everything written
        Slot slot = std::move(slots.front());
        slots.pop_front();
        ++firstNumber;
        bytes -= slot.item.text.size() + slot.answer.size();
        roomFree.notify_one();
        lock.unlock();
        write(slot.answer);
    }
    idle();
    reader.join();
    for (std::thread& t : workers)
        t.join();
}

bool parseJobs(const std::string& text, unsigned& jobs) {
    if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const unsigned long n = std::stoul(text);
    if (n < 1 || n > kMaxJobs)
        return false;
    jobs = static_cast<unsigned>(n);
    return true;
}

unsigned allCores() {
    return std::max(1u, std::thread::hardware_concurrency());
}

} // namespace calvoro::cli
