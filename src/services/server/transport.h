#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/deployment.h"

namespace ember {

/// The cipher, the signature and the paths on which the package and the server must agree.
struct Transport {
    static constexpr auto censorPath = "/ztp/user/censor-text";
    static constexpr auto loginPath = "/mfun/user/login";
    static constexpr auto bindPath = "/mfun/user/bind";
    static constexpr auto deletePath = "/mfun/user/delete";
    static constexpr auto detailPath = "/ztp/user/detail";
    static constexpr auto updatePath = "/ztp/user/update";

    static std::string Encipher(const Deployment& deployment, std::string_view text);
    /// Throws `std::invalid_argument`.
    static std::string Decipher(const Deployment& deployment, std::string_view hex);
    /// `argument` gives a request's parameter by its key.
    static std::string Signature(const Deployment& deployment,
                                 const std::function<std::string(std::string_view)>& argument);
};

}  // namespace ember
