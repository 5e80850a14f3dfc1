/*
 * Lets many threads store records through one writer thread. Add queues a record with a promise
 * and waits on its future; Run takes the whole queue, commits it as one batch and settles the
 * promises. The database must outlive the writer.
 */
#include "server/storage/RecordWriter.h"

namespace Server {

// _thread is declared last, so the mutex, queue and flag exist before Run starts.
RecordWriter::RecordWriter(Database& db) : _db(db), _thread([this] { Run(); }) {}

RecordWriter::~RecordWriter() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_one();
    _thread.join();
}

void RecordWriter::Add(LogRecord record, std::int64_t now) {
    std::future<void> committed;
    {
        std::lock_guard lock(_mutex);
        Pending& pending = _queue.emplace_back(Pending{std::move(record), now, {}});
        // Taken under the lock: once that is released, Run may swap the queue away or another Add
        // may grow it, leaving the reference dangling.
        committed = pending.done.get_future();
    }
    _wake.notify_one();
    committed.get();
}

void RecordWriter::Run() {
    std::vector<Pending> batch;
    std::vector<std::pair<const LogRecord*, std::int64_t>> rows;
    for (;;) {
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
            if (_queue.empty()) return;  // stopping, and everything written
            batch.swap(_queue);
        }
        rows.clear();
        for (const Pending& p : batch) rows.emplace_back(&p.record, p.now);
        try {
            _db.AddRecords(rows);
            for (Pending& p : batch) p.done.set_value();
        } catch (...) {
            for (Pending& p : batch) p.done.set_exception(std::current_exception());
        }
        batch.clear();
    }
}

}  // namespace Server
