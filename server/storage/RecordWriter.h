#pragma once

#include <condition_variable>
#include <cstdint>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "server/storage/Database.h"

namespace Server {

// Group commit of log records: every record received while the last transaction was being written
// goes into the next one, so fifty clients cost one disk write between them instead of fifty. Add
// returns only once its record is committed, so an answered record is a stored record.
class RecordWriter {
public:
    explicit RecordWriter(Database& db);
    ~RecordWriter();
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;

    // Blocks until the record is committed; rethrows the commit's failure.
    void Add(LogRecord record, std::int64_t now);

private:
    struct Pending {
        LogRecord record;
        std::int64_t now;
        std::promise<void> done;
    };

    void Run();

    Database& _db;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::vector<Pending> _queue;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace Server
