#pragma once

#include "engine/net/HttpRequest.h"
#include "services/server/NetworkManager.h"
#include "services/server/Packets.h"

inline constexpr double SERVER_TIMEOUT_SECONDS = 15;
/// The largest answer is a login's, with a few hundred bytes even when it lists every one-time item of the shop. This
/// leaves a hundred times that for longer addresses and keys, and still costs nothing to hold.
inline constexpr size_t MAX_ANSWER_BYTES = 64 << 10;

template <class Ack, class Request>
Routine NetworkManager::SendPacket(std::string url, Request request, Caller& caller) {
    HttpRequest exchange = HttpRequest::PostJson(url, Json::Write(request), SERVER_TIMEOUT_SECONDS, MAX_ANSWER_BYTES);
    while (!exchange.IsDone()) co_await NextFrame();

    Ack answer;
    if (exchange.Failed()) {
        caller.Fail(ErrCode::Network, exchange.Error());
    } else if (!Json::Read(exchange.Body(), answer)) {
        caller.Fail(ErrCode::Invalid, "The server's answer is unreadable");
    } else {
        caller.ErrorCode = ErrCode::ErrNone;
        caller.Response = std::make_shared<Ack>(std::move(answer));
    }
}
