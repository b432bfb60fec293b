#pragma once

#include <sqlite3.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

/// While it lives, counts what the save stores opened after it write to the entries whose keys begin with one of its
/// prefixes: the writes that change any of them, each one transaction, and the bytes of the statements that change
/// them, which hold every key and text written. One lives at a time.
class StoreWrites {
public:
    struct Count {
        int writes = 0;
        size_t bytes = 0;
    };

    explicit StoreWrites(const std::vector<std::string>& prefixes) {
        for (const std::string& prefix : prefixes) counts[prefix];
        current = this;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&Watch));
    }
    ~StoreWrites() {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&Watch));
        current = nullptr;
    }
    StoreWrites(const StoreWrites&) = delete;
    StoreWrites& operator=(const StoreWrites&) = delete;

    Count Of(const std::string& prefix) const { return counts.at(prefix); }

private:
    /// What one connection's open transaction has changed so far.
    struct Connection {
        std::set<std::string> touched;
    };

    static int Watch(sqlite3* database, char** /*error*/, const sqlite3_api_routines* /*api*/) {
        auto* connection = new Connection;
        sqlite3_trace_v2(database, SQLITE_TRACE_STMT | SQLITE_TRACE_CLOSE, &Trace, connection);
        sqlite3_commit_hook(database, &Committed, connection);
        sqlite3_rollback_hook(database, &RolledBack, connection);
        return SQLITE_OK;
    }

    static int Trace(unsigned event, void* context, void* subject, void* /*text*/) {
        auto* connection = static_cast<Connection*>(context);
        if (event == SQLITE_TRACE_CLOSE) {
            delete connection;
        } else if (current && !sqlite3_stmt_readonly(static_cast<sqlite3_stmt*>(subject))) {
            const std::unique_ptr<char, decltype(&sqlite3_free)> sql(
                sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(subject)), &sqlite3_free);
            current->Note(*connection, sql ? std::string_view(sql.get()) : std::string_view());
        }
        return 0;
    }

    static int Committed(void* context) {
        auto* connection = static_cast<Connection*>(context);
        if (current) {
            for (const std::string& prefix : connection->touched) ++current->counts.at(prefix).writes;
        }
        connection->touched.clear();
        return 0;
    }

    static void RolledBack(void* context) { static_cast<Connection*>(context)->touched.clear(); }

    void Note(Connection& connection, std::string_view sql) {
        for (auto& [prefix, count] : counts) {
            if (sql.find("'" + prefix) == std::string_view::npos) continue;
            connection.touched.insert(prefix);
            count.bytes += sql.size();
        }
    }

    static inline StoreWrites* current = nullptr;
    std::map<std::string, Count> counts;
};

}  // namespace ember
