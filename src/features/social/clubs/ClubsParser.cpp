/*
 * Turns clubs pushes into changes of the feature. ParseMessage unwraps the envelope, leaves the
 * breadcrumb and hands the payload to Apply, which picks one branch by the event's name. Branches
 * read their typed records through Record and either replace state through the feature's setters
 * or edit the held shared records in place. In-place edits reach views that already hold those
 * records, and they rely on the SetDirty at the end of ParseMessage to be noticed.
 */
#include "features/social/clubs/ClubsParser.h"

#include <exception>
#include <string>
#include <utility>

#include "core/network/socket/PushEnvelope.h"
#include "features/social/clubs/ClubsFeature.h"
#include "features/social/clubs/ClubsLogChannel.h"
#include "features/social/clubs/ClubsRequests.h"
#include "foundation/Log.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"

namespace features::social::Clubs {

namespace {

using foundation::Log;
using foundation::json::Value;

// The push's trail: the event and the ids it names; a chat text only as its length.
foundation::BreadcrumbMetadata Trail(const std::string& event, const Value& payload) {
    foundation::BreadcrumbMetadata trail{{"event", event}};
    // Adds a field only when its record is an object and the value is not null, under a joined
    // key: a user record with userId 7 gives "user.userId" = "7".
    auto add = [&](const char* record, const char* field) {
        const auto inner = payload.Find(record);
        const auto value = inner && inner->IsObject() ? inner->Find(field) : std::nullopt;
        if (value && !value->IsNull()) {
            trail[std::string(record) + "." + field] = value->ToText();
        }
    };
    add("user", "userId");
    add("message", "messageId");
    add("message", "userId");
    add("task", "taskId");
    add("club", "uuid");
    if (const auto message = payload.Find("message"); message && message->IsObject()) {
        if (const auto text = message->Find("text"); text && text->IsString()) {
            // size() counts bytes, so a text with characters outside ASCII reports more than its
            // visible length.
            trail["message.text.length"] = std::to_string(text->AsString().size());
        }
    }
    if (const auto id = payload.Find("transactionId"); id && id->IsString()) {
        trail["transactionId"] = id->AsString();
    }
    return trail;
}

// An absent key and an explicit null both give nullopt, which callers take as "change nothing". A
// record that is present goes to the JSON mapping; an exception from there is not caught here but
// in ParseMessage.
template <class T>
std::optional<T> Record(const Value& payload, const char* key) {
    const auto value = payload.Find(key);
    if (!value || value->IsNull()) {
        return std::nullopt;
    }
    return foundation::json::Read<T>(*value, Feature::SocketKey);
}

void Apply(Feature& feature, const std::string& event, const Value& payload) {
    // These events carry a complete challenge, which replaces the held one; the progress and vault
    // events below only patch it.
    const bool wholeChallenge = event == "challenge-created" ||
                                event == "challenge-task-finished" || event == "challenge-finished";
    const bool wholeState = event == "user-request-confirmed" || event == "user-request-refused" ||
                            event == "user-dismissed";
    if (wholeChallenge) {
        if (auto challenge = Record<ClubChallenge>(payload, "challenge")) {
            feature.SetChallenge(std::make_shared<ClubChallenge>(std::move(*challenge)));
        }
    } else if (event == "challenge-task-progress") {
        const auto challenge = feature.Challenge();
        const auto contributors = payload.Find("challenge");
        const auto task = Record<Task>(payload, "task");
        // A progress push needs a held challenge, a "challenge" object and a task; if one is
        // missing, neither the contributors nor the task changes.
        if (!challenge || !contributors || !contributors->IsObject() || !task) {
            return;
        }
        // The contributors are replaced only if the push names them. Without this test, a push
        // that leaves them out would overwrite the held list with the default of a freshly read
        // record.
        if (contributors->Find("bestContributors")) {
            challenge->bestContributors =
                foundation::json::Read<ClubChallenge>(*contributors, Feature::SocketKey)
                    .bestContributors;
        }
        // Only the progress is copied, so the task's other fields stay as held; a task id the held
        // challenge does not know is skipped.
        if (const auto held = challenge->GetTaskById(task->taskId)) {
            held->progress = task->progress;
        }
    } else if (event == "challenge-vault-updated") {
        const auto challenge = feature.Challenge();
        const auto update = Record<ClubChallenge>(payload, "challenge");
        // The vault is replaced only when the push brings one, so an update without it keeps the
        // held vault.
        if (challenge && update && update->vault) {
            challenge->vault = update->vault;
        }
    } else if (event == "message-new" || event == "message-pin-status") {
        if (const auto message = Record<Message>(payload, "message")) {
            feature.AddMessage(*message);
        }
    } else if (event == "user-joined" || event == "user-join-request") {
        if (auto user = Record<Member>(payload, "user")) {
            feature.AddMember(std::make_shared<Member>(std::move(*user)));
        }
    } else if (wholeState) {
        // The "data" record has the shape of a club state response, so these events go through
        // SetUserClub instead of patching single members.
        if (const auto root = Record<ClubGetResponse::Root>(payload, "data")) {
            feature.SetUserClub(*root);
        }
    } else if (event == "user-left") {
        if (const auto user = Record<Member>(payload, "user")) {
            feature.RemoveMember(*user);
        }
    } else if (event == "user-updated") {
        auto user = Record<Member>(payload, "user");
        if (!user) {
            return;
        }
        const auto& me = feature.Me();
        // While the player is banned, no member update is merged. One about the player sends a
        // request for the club state instead; one about another member is dropped.
        if (me && me->status == Member::UserStatus::Banned) {
            if (user->userId == me->userId) {
                std::make_shared<ClubGetRequest>()->Request();
            }
            return;
        }
        feature.UpdateMember(std::make_shared<Member>(std::move(*user)));
    } else if (event == "club-updated" || event == "club-level-achieved" ||
               event == "club-rank-achieved") {
        auto club = Record<Club>(payload, "club");
        if (!club) {
            return;
        }
        // The club is replaced first, and only a reached rank may also bring a new rank path.
        // Without "rankPath" the held ranks stay.
        feature.SetMyClub(std::make_shared<Club>(std::move(*club)));
        if (event == "club-rank-achieved") {
            if (auto path = Record<std::vector<std::shared_ptr<ClubRank>>>(payload, "rankPath")) {
                feature.SetAllRanks(std::move(path));
            }
        }
    } else if (event == "club-level-progress") {
        const auto club = Record<Club>(payload, "club");
        if (feature.MyClub() && club) {
            // Only the two progress values are passed on; the held club keeps its name, rank and
            // counts.
            feature.MyClub()->SetRankProgress(club->_rankProgress, club->_rankLevelProgress);
        }
    } else if (event == "rudevav-started") {
        if (auto rudevav = Record<Rudevav>(payload, "rudevav")) {
            feature.SetClubRudevav(std::make_shared<Rudevav>(std::move(*rudevav)));
        }
    } else if (event == "rudevav-updated") {
        const auto update = Record<Rudevav>(payload, "rudevav");
        if (feature.ClubRudevav() && update) {
            // Just amount and payout are taken over; the other fields stay as the held record has
            // them. An update without a held record is ignored.
            feature.ClubRudevav()->amount = update->amount;
            feature.ClubRudevav()->payout = update->payout;
        }
    } else if (event == "purchase-message-request") {
        Log::Warning("'purchase-message-request' not implemented!", LogChannelName);
    } else {
        Log::Error("Clubs socket message not handled! (" + event + ")", LogChannelName);
    }
}

}  // namespace

ClubsParser::ClubsParser(platform::engine::Ref<Feature> feature) : _feature(std::move(feature)) {}

void ClubsParser::ParseMessage(const Value& message) {
    const auto envelope = core::network::PushEnvelope::Read(message);
    if (!envelope.Payload()) {
        return;
    }
    const auto payload = envelope.ObjectPayload();
    if (!payload) {
        Log::Warning("Clubs push dropped: its payload is no object", LogChannelName);
        return;
    }
    const auto eventValue = payload->Find("event");
    // A missing or non-text event becomes an empty string, which matches no branch of Apply and
    // ends in its error line.
    const std::string event =
        eventValue && eventValue->IsString() ? eventValue->AsString() : std::string();
    // The breadcrumb is left before the feature is looked up and before Apply, so a push that
    // fails or comes too late is still on the trail.
    Log::Breadcrumb("Clubs push", Trail(event, *payload));
    auto* feature = _feature.Get();
    if (!feature) {
        return;
    }
    // An exception ends only this push. Changes made before it stay: if reading "rankPath" throws,
    // the new club is already set.
    try {
        Apply(*feature, event, *payload);
    } catch (const std::exception& e) {
        Log::Warning("Clubs push \"" + event + "\" left out: " + e.what(), LogChannelName);
    }
    // This runs after a caught exception too, because part of the push may already be applied, and
    // direct assignments to held records mark nothing themselves.
    feature->SetDirty();
}

}  // namespace features::social::Clubs
