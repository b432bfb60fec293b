#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/analytics/event_params.h"
#include "platform/json.h"
#include "services/core/vx_singleton.h"

namespace ember {

/// Every call to the publisher's server: signed, enciphered, and answered in an envelope.
class VxServer : public VxSingleton<VxServer> {
public:
    /// `T` is a record with a `FromJson`, which takes null as the default record.
    template <class T>
    struct Response {
        int code = -1;
        std::string msg;
        T data;
        int ts = 0;

        static Response FromJson(const Json& json) {
            return {json["code"].Int(-1), json["msg"].Text(), T::FromJson(json["data"]), json["ts"].Int()};
        }
    };

    /// For an endpoint whose payload is of no interest.
    struct NoData {
        static NoData FromJson(const Json&) { return {}; }
    };

    struct SensitiveDataInfo {
        bool has_sensitive = false;
        /// The checked text with its offending words masked.
        std::string content;

        static SensitiveDataInfo FromJson(const Json& json) {
            return {json["has_sensitive"].Bool(), json["content"].Text()};
        }
    };

    template <class T>
    using Callback = std::function<void(int code, const std::string& msg, const T& data)>;

    /// `callback` runs exactly once: with the server's code, of which 0 is success, or with -1 for no readable reply.
    template <class T>
    void Post(std::string_view path, EventParams args, Callback<T> callback, EventParams headers = {}) {
        Send(path, std::move(args), std::move(headers),
             [callback = std::move(callback)](int code, const std::string& text) {
                 const Response<T> response = code == 0 ? Read<T>(text) : Response<T>{.msg = text};
                 Invoke(callback, response.code, response.msg, response.data);
             });
    }
    void CheckSensitiveWords(EventParams args, Callback<SensitiveDataInfo> callback);

    /// Leaves alone the keys that the caller gave.
    static void AddBaseParameters(EventParams& args);
    /// Sets "sign".
    static void EncryptionParameters(EventParams& args);
    static std::string EncryptRequestBody(std::string_view text);
    static std::string DecryptResponseBody(std::string_view text);
    static std::string ConvertDictionaryToJson(const EventParams& dictionary);
    static std::string GetMD5Hash(std::string_view input);

private:
    static void Send(std::string_view path, EventParams args, EventParams headers,
                     std::function<void(int, const std::string&)> done);
    /// Logs the failure, and gives its text.
    static std::string ReportUnreadable(const std::exception& error, const std::string& reply);

    template <class T>
    static Response<T> Read(const std::string& reply) {
        try {
            return Response<T>::FromJson(Json::Parse(DecryptResponseBody(reply)));
        } catch (const std::exception& error) {
            return {.msg = ReportUnreadable(error, reply)};
        }
    }
};

}  // namespace ember
