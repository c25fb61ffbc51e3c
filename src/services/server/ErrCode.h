#pragma once

#include "engine/core/Enum.h"

/// How a server request ended: 1 to 4 are the client's own verdicts, the rest the server's. The numbers travel on the
/// wire and the names, in lower case, are text keys.
// clang-format off
NAMED_ENUM(ErrCode,
    ErrNone = 0, Invalid = 1, Network = 2, Ban = 3, FailedServerLogin = 4,
    DBErr = 10, WebErr = 20, Exception = 30,
    Invalid_sessionKey = 50, Minimum_version_error = 51, Can_not_find_revision_data = 60,
    Can_not_find_adsInfo = 101, Invalid_colltime_request = 102,
    Can_not_find_attendanceInfo = 201, Attendance_request_duplicated = 202,
    InAppPurchase_Already_Used_Receipt = 301, InAppPurchase_Invalid_Receipt = 302,
    InAppPurchase_DuplicatePurchase = 303, Coupon_Invalid_Code = 304, Coupon_Used = 305);
// clang-format on
