#pragma once
// IUserDataSink: what the main socket's built-in parsers write into the player's data. The
// data manager's user record implements it; each setter stores the value and marks the record
// for its next coalesced publication, exactly as the record's own setters do.
//
// Rules: main thread only; called from socket pushes and from their delayed updates.

#include <cstdint>

namespace core::network {

struct InventoryResponseData;

class IUserDataSink {
public:
    virtual ~IUserDataSink() = default;

    virtual void SetLevel(std::int32_t level) = 0;
    virtual void SetLevelProgress(float progress) = 0;
    virtual void SetIsMaxLevel(bool isMaxLevel) = 0;
    virtual bool IsMaxLevel() const = 0;
    virtual void SetWalletJoker(std::int32_t jokers) = 0;
    virtual void SetWalletChips(std::int64_t chips) = 0;
    virtual void SetWalletReal(std::int32_t real) = 0;
    virtual void SetInventory(const InventoryResponseData& inventory) = 0;
};

}  // namespace core::network
