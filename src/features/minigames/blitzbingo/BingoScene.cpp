/*
 * Plays a round on the bingo card, from countdown to collect layer. The round's numbers live in
 * BlitzBingoEvent: the scene asks it for draws, hits and the collect, and repaints cells, lines,
 * counters and track when its Updated event fires. Initialize leads through the countdown to
 * GameStart, whose timer drives RequestBall until OnDataUpdate finds all balls drawn and leads to
 * GameEnd and ShowCollectLayer. The cells must be created before lines or single cells are looked
 * up, since FieldOf and FieldsMatrix read what CreateNumberFields stored.
 */
#include "features/minigames/blitzbingo/BingoScene.h"

#include <algorithm>
#include <set>
#include <string>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/minigames/blitzbingo/Ball.h"
#include "features/minigames/blitzbingo/BlitzBingoEvent.h"
#include "features/minigames/blitzbingo/BlitzBingoLogChannel.h"
#include "features/minigames/blitzbingo/NumberField.h"
#include "foundation/Log.h"
#include "foundation/assets/ImgFX.h"
#include "foundation/assets/SkinManager.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/assets/TextIcons.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "ui/Jukebox.h"

namespace features::minigames::BlitzBingo {

namespace {

using core::l10n::CoreExtensionMethods;
using foundation::ImgFX;
using foundation::Log;
using foundation::ExtensionMethods::DelayActionWithId;
using platform::engine::Object;
using platform::engine::Ref;
using platform::tween::Ease;

constexpr std::string_view DrawTimer = "draw";
constexpr std::string_view CountdownTimer = "countdown";
constexpr std::string_view EndTimer = "game-end";
constexpr std::string_view CollectTimer = "collect-layer";

void SetText(foundation::SkinableText* label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

}  // namespace

void BingoScene::Initialize(const core::scenes::SceneParameter&) {
    auto* event = BlitzBingoEvent::Instance();
    if (!event) {
        CloseScene();
        return;
    }
    _instance = this;
    Play(BingoSounds::Lightning);
    // Callbacks here hold a Ref and test it, because an update, timer, tween or answer can arrive
    // after the scene is gone.
    const Ref<BingoScene> self(this);
    _updated = event->Updated.SubscribeScoped([self](BlitzBingoEvent& updated) {
        if (auto* scene = self.Get()) {
            scene->OnDataUpdate(updated);
        }
    });
    CreateNumberFields();
    // The start step may come before the initialisation: the card's lines show either way.
    FindBingo();
    UpdateStats();
    // Each call puts at most one ball on the track, so four calls bring back up to four balls of a
    // round already under way, placed without tweens.
    for (int i = 0; i < 4; ++i) {
        UpdateDrawings(false);
    }
    if (auto* countdown = countdownNumber.Get()) {
        countdown->GetObject().SetActive(false);
    }
    // Balls already played mean a resumed round: there is no countdown, and the first draw waits
    // one interval.
    if (!event->PlayedFields().empty()) {
        GameStart(false);
        return;
    }
    // One step runs now and four follow a second apart: pictures 3, 2, 1 and 0, then the step that
    // finds -1 and starts the game. The start value and the repeat count must therefore change
    // together.
    _counter = 3;
    CountdownStep();
    DelayActionWithId(
        *this, CountdownTimer,
        [self] {
            if (auto* scene = self.Get()) {
                scene->CountdownStep();
            }
        },
        1.0, 4);
}

void BingoScene::Start() {
    SceneController::Start();
    FindBingo();
}

void BingoScene::OnRequestCloseScene() {
    // Updates stop before the base class handles the request, so a late answer does not repaint a
    // closing scene.
    _updated = {};
    SceneController::OnRequestCloseScene();
}

void BingoScene::OnDestroy() {
    _updated = {};
    SceneController::OnDestroy();
}

void BingoScene::Play(std::string_view track) {
    if (auto* box = jukebox.Get()) {
        box->PlayTrack(track);
    }
}

void BingoScene::CountdownStep() {
    auto* countdown = countdownNumber.Get();
    // 0 still has a picture of its own, so -1 marks the end.
    if (_counter != -1) {
        if (countdown) {
            countdown->GetObject().SetActive(true);
            countdown->SetAddress(std::string(CountdownPrefix) + std::to_string(_counter));
            // The same object shows every number, so its animations have to be started again for
            // each one.
            for (auto* animation :
                 countdown->GetObject().GetComponents<platform::tween::TweenAnimation>()) {
                animation->Restart();
            }
        }
        --_counter;
        Play(_counter == 0 ? BingoSounds::CountdownEnd : BingoSounds::CountdownStep);
        return;
    }
    const Ref<BingoScene> self(this);
    auto* image = countdown ? countdown->GetObject().GetComponent<platform::ui::Image>() : nullptr;
    // With no picture to fade, the game starts at once; otherwise it starts when the half-second
    // fade completes.
    if (!image) {
        GameStart(true);
        return;
    }
    const Ref<platform::ui::Image> target(image);
    platform::tween::Tweens::Float(image->GetColor().a, 0, 0.5,
                                   [target](double alpha) {
                                       if (auto* shown = target.Get()) {
                                           shown->SetAlpha(alpha);
                                       }
                                   })
        .SetTarget(image->GetObject())
        .OnComplete([self] {
            auto* scene = self.Get();
            if (!scene) {
                return;
            }
            // A sprite that finishes loading after the fade would show again.
            if (auto* faded = scene->countdownNumber.Get()) {
                faded->GetObject().SetActive(false);
            }
            scene->GameStart(true);
        });
}

// Plans one draw for each ball still to come. With 20 collectable balls and 17 drawn, 3 remain: an
// instant start asks for one now and leaves 2 to the timer, a resumed round leaves all 3 to it.
// With none left the round goes straight to its end. A negative draw speed counts as 0.
void BingoScene::GameStart(bool instant) {
    auto* event = BlitzBingoEvent::Instance();
    if (!event) {
        return;
    }
    const int remaining = event->TotalCollectableBalls() - event->DrawnBalls();
    if (remaining < 1) {
        GameEnd();
        return;
    }
    const double interval = std::max(0, event->DrawSpeed());
    int timed = remaining;
    if (instant) {
        RequestBall();
        --timed;
    }
    if (timed < 1) {
        return;
    }
    const Ref<BingoScene> self(this);
    DelayActionWithId(
        *this, DrawTimer,
        [self] {
            if (auto* scene = self.Get()) {
                scene->RequestBall();
            }
        },
        interval, timed);
}

// Keeps to one draw call at a time. A tick that comes while a call is running is counted as owed
// instead of lost, so slow answers delay balls but do not reduce the number of draws requested.
void BingoScene::RequestBall() {
    if (_drawInFlight) {
        ++_owedDraws;
        return;
    }
    SendDraw();
}

void BingoScene::SendDraw() {
    auto* event = BlitzBingoEvent::Instance();
    if (!event) {
        return;
    }
    // Set before the call, so that an answer arriving within DrawBall itself still finds the flag
    // to clear.
    _drawInFlight = true;
    ++_drawRequests;
    const Ref<BingoScene> self(this);
    event->DrawBall([self] {
        auto* scene = self.Get();
        if (!scene) {
            return;
        }
        scene->_drawInFlight = false;
        // Each answer pays off one owed draw. If two ticks came during this call, two more calls
        // follow one after the other, without waiting for the timer.
        if (scene->_owedDraws > 0) {
            --scene->_owedDraws;
            scene->SendDraw();
        }
    });
}

// Can be reached both from GameStart and from the end timer. The flag lets only the first call
// schedule the collect layer, while the check for missed cells runs each time.
void BingoScene::GameEnd() {
    if (!_collectScheduled) {
        _collectScheduled = true;
        const Ref<BingoScene> self(this);
        DelayActionWithId(
            *this, CollectTimer,
            [self] {
                if (auto* scene = self.Get()) {
                    scene->ShowCollectLayer();
                }
            },
            CollectLayerDelay);
    }
    for (const auto& cell : _cells) {
        if (auto* field = cell.Get()) {
            field->CheckIfMissed();
        }
    }
}

void BingoScene::ShowCollectLayer() {
    auto* event = BlitzBingoEvent::Instance();
    if (auto* image = logo.Get()) {
        ImgFX::Flash(*image, 1.0f, 0.5f, Ease::OutQuart);
    }
    if (auto* layer = collectLayerContent.Get()) {
        layer->SetActive(true);
    }
    // Without an event the layer still opens, with an amount of 0.
    const std::int64_t total = event ? event->TotalCollectAmount() : 0;
    SetText(collectAmountLabel.Get(),
            CoreExtensionMethods::ToChipString(total) +
                foundation::TextIcons::Chip(foundation::SkinManager::ActiveSkin().value_or("")));
    _collectShown = true;
}

void BingoScene::OnTapCollect() {
    CloseScene();
    if (auto* event = BlitzBingoEvent::Instance()) {
        event->Collect();
    }
}

// Brings the whole scene in line with the new record. The cells are updated first because
// FindBingo reads their state. Each cell whose UpdateField returns true sets off the flash and the
// sound.
void BingoScene::OnDataUpdate(BlitzBingoEvent& event) {
    for (const auto& ball : event.Fields()) {
        auto* cell = FieldOf(ball.Number);
        if (cell && cell->UpdateField(ball, false)) {
            if (auto* image = statsFlash.Get()) {
                ImgFX::Flash(*image, 1.0f, 0.5f, Ease::OutQuart);
            }
            Play(BingoSounds::Lightning);
        }
    }
    FindBingo();
    UpdateStats();
    UpdateDrawings(true);
    // Later updates can meet the same condition again, so the flag keeps the end from being
    // scheduled twice. The last ball gets one more draw interval before GameEnd checks for missed
    // cells.
    if (event.TotalCollectableBalls() == event.DrawnBalls() && !_endScheduled) {
        _endScheduled = true;
        const Ref<BingoScene> self(this);
        DelayActionWithId(
            *this, EndTimer,
            [self] {
                if (auto* scene = self.Get()) {
                    scene->GameEnd();
                }
            },
            std::max(0, event.DrawSpeed()));
    }
}

void BingoScene::UpdateStats() {
    auto* event = BlitzBingoEvent::Instance();
    if (!event) {
        return;
    }
    SetText(hitCount.Get(), std::to_string(event->HitCount()));
    SetText(missCount.Get(), std::to_string(event->MissCount()));
    SetText(bingoReward.Get(),
            CoreExtensionMethods::ToChipString(event->PayoutBingoAmount(), true));
    SetText(hitAmount.Get(),
            CoreExtensionMethods::ToChipString(event->PayoutHitBonusAmount(), true));
    // HasBingo is a yes or no, so two complete lines still show 1.
    SetText(bingoCount.Get(), event->HasBingo() ? "1" : "0");
}

const platform::engine::TemplateBuilder& BingoScene::BallTemplateOf(int column) const {
    switch (column) {
        case 1:
            return redBallPrefab;
        case 2:
            return orangeBallPrefab;
        case 3:
            return yellowBallPrefab;
        case 4:
            return greenBallPrefab;
        // Takes column 5 and also any number outside 1 to 5.
        default:
            return blueBallPrefab;
    }
}

// Adds the first played ball that is not yet on the track, if there is one, and sends every ball
// to the place for its index. Place 0 is only the entry point: ball k belongs on place k + 1.
// Since one call adds one ball at most, several new balls need several calls.
void BingoScene::UpdateDrawings(bool animate) {
    auto* event = BlitzBingoEvent::Instance();
    if (!event) {
        return;
    }
    const auto played = event->PlayedFields();
    if (played.empty()) {
        return;
    }
    const auto onTrack = [this](int number) {
        return std::any_of(_playedBalls.begin(), _playedBalls.end(),
                           [number](const auto& entry) { return entry.first == number; });
    };
    const auto entering = std::find_if(played.begin(), played.end(),
                                       [&](const Drawing& d) { return !onTrack(d.Number); });
    const auto* container = ballContainer.Get();
    const auto* entry = ballTransforms.empty() ? nullptr : ballTransforms.front().Get();
    // With no entering ball this binds a temporary builder, which the const reference keeps alive
    // until the method ends.
    const auto& builder = entering != played.end() ? BallTemplateOf(entering->Column)
                                                   : platform::engine::TemplateBuilder();
    if (entering != played.end() && container && entry && builder) {
        const std::string name = "Ball " + std::to_string(entering->Number);
        Object& object = platform::engine::Instantiate(builder, name, ballContainer.Get());
        // Named by its number (without the copy mark), so that a play finds it.
        object.SetName(name);
        // The ball starts at the entry place, so the loop below can tween it from there to place
        // 1.
        object.GetTransform().SetLocalPosition(entry->GetTransform().LocalPosition());
        object.GetTransform().SetLocalScale(entry->GetTransform().LocalScale());
        auto* ball = object.GetComponent<Ball>();
        if (!ball) {
            ball = &object.AddComponent<Ball>();
        }
        ball->Initialize(entering->Number);
        // Inserting at the front keeps index 0 the newest ball, and the places below are derived
        // from that order.
        _playedBalls.insert(_playedBalls.begin(), {entering->Number, Ref<Ball>(ball)});
        _lastEntered = entering->Number;
        ++_entered;
        Play(BingoSounds::ReleaseBall);
    }
    for (std::size_t k = 0; k < _playedBalls.size(); ++k) {
        auto* ball = _playedBalls[k].second.Get();
        // With 5 places, balls 0 to 3 stand on places 1 to 4, and a ball pushed to index 4 leaves
        // the track. Its cell is then checked for a miss.
        if (k + 1 >= ballTransforms.size()) {
            // Copied first, because the entry is gone after the erase.
            const int number = _playedBalls[k].first;
            _playedBalls.erase(_playedBalls.begin() + static_cast<std::ptrdiff_t>(k));
            if (ball) {
                Object::Destroy(ball->GetObject());
            }
            if (auto* cell = FieldOf(number)) {
                cell->CheckIfMissed();
            }
            // At most one ball came in, so one removal is enough, and the erase has shifted the
            // indexes.
            break;
        }
        const auto* place = ballTransforms[k + 1].Get();
        if (!ball || !place) {
            continue;
        }
        auto& transform = ball->GetTransform();
        if (animate) {
            platform::tween::Move(transform, place->GetTransform().LocalPosition(), 1.0);
            platform::tween::Scale(transform, place->GetTransform().LocalScale(), 1.0);
        } else {
            transform.SetLocalPosition(place->GetTransform().LocalPosition());
            transform.SetLocalScale(place->GetTransform().LocalScale());
        }
    }
}

// Rebuilds the card from the event's balls and forgets all that was known of the old cells.
// Without a container or an event the old card stays.
void BingoScene::CreateNumberFields() {
    auto* content = fieldContent.Get();
    auto* event = BlitzBingoEvent::Instance();
    if (!content || !event) {
        return;
    }
    for (auto* child : content->Children()) {
        Object::Destroy(*child);
    }
    _fields.clear();
    _cells.clear();
    // The matrix holds plain pointers to the old cells, so it must go with them. A new card also
    // gets a new chance to fill its places.
    _matrix.reset();
    _matrixRefused = false;
    auto balls = event->Fields();
    // Sorts a copy, row by row: row 1 column 5 comes before row 2 column 1. The cells are created
    // in this order inside the container.
    std::stable_sort(balls.begin(), balls.end(), [](const TicketBall& a, const TicketBall& b) {
        return a.Row != b.Row ? a.Row < b.Row : a.Column < b.Column;
    });
    if (!numberFieldPrefab) {
        return;
    }
    const Ref<BingoScene> self(this);
    for (const auto& ball : balls) {
        const std::string name = "Number " + std::to_string(ball.Number);
        Object& object = platform::engine::Instantiate(numberFieldPrefab, name, content);
        object.SetName(name);
        auto* cell = object.GetComponent<NumberField>();
        if (!cell) {
            continue;
        }
        cell->Initialize(ball);
        // A ball already clicked in the record gets no handler, so its cell cannot send a second
        // hit from here.
        if (!ball.Clicked) {
            const int number = ball.Number;
            cell->Clicked.Subscribe([self, number] {
                if (auto* scene = self.Get()) {
                    scene->OnNumberHit(number);
                }
            });
        }
        // If a number came twice, the map would keep the later cell, while _cells holds both.
        _fields[ball.Number] = cell;
        _cells.emplace_back(cell);
    }
}

void BingoScene::OnNumberHit(int number) {
    if (auto* event = BlitzBingoEvent::Instance()) {
        event->HitField(number);
    }
}

// Counts cells marked as missed and not hit, skipping those that no longer exist.
int BingoScene::MissedCount() const {
    return static_cast<int>(std::count_if(_cells.begin(), _cells.end(), [](const auto& cell) {
        return cell && cell->IsMissed() && !cell->WasHit();
    }));
}

NumberField* BingoScene::FieldOf(int number) const {
    const auto found = _fields.find(number);
    return found == _fields.end() ? nullptr : found->second.Get();
}

// Gives the cells as [column - 1][row - 1], built on first use and then kept until the card is
// rebuilt. Returns null while there is no complete card.
const std::array<std::array<NumberField*, 5>, 5>* BingoScene::FieldsMatrix() {
    if (_matrix) {
        return &*_matrix;
    }
    // Fewer than 25 cells is not held against the card, so a later call tries again; a refused
    // card is not tested or logged again.
    if (_cells.size() < 25 || _matrixRefused) {
        return nullptr;
    }
    std::array<std::array<NumberField*, 5>, 5> matrix{};
    bool fills = _cells.size() == 25;
    for (const auto& ref : _cells) {
        auto* cell = ref.Get();
        if (!fills || !cell) {
            fills = false;
            break;
        }
        const int c = cell->Column();
        const int r = cell->Row();
        // Places count from 1 to 5. The matrix starts out all null, so a pointer already there
        // means two cells claim one place. With exactly 25 cells and neither fault, every place is
        // filled, which is why the line check can use the pointers without a null test.
        if (c < 1 || c > 5 || r < 1 || r > 5 || matrix[c - 1][r - 1]) {
            fills = false;
            break;
        }
        matrix[c - 1][r - 1] = cell;
    }
    if (!fills) {
        _matrixRefused = true;
        Log::Warning("Bingo card does not fill its 25 places once each; no lines are checked",
                     LogTag);
        return nullptr;
    }
    _matrix = matrix;
    return &*_matrix;
}

// The index counts from 0, so 0 is column 1; outside 0 to 4 there is no line.
std::optional<BingoScene::Line> BingoScene::GetColumn(int index) {
    const auto* m = FieldsMatrix();
    if (!m || index < 0 || index > 4) {
        return std::nullopt;
    }
    Line line{};
    for (int r = 0; r < 5; ++r) {
        line[r] = (*m)[index][r];
    }
    return line;
}

// Takes the same zero-based index as GetColumn, but holds the row fixed and walks the columns.
std::optional<BingoScene::Line> BingoScene::GetRow(int index) {
    const auto* m = FieldsMatrix();
    if (!m || index < 0 || index > 4) {
        return std::nullopt;
    }
    Line line{};
    for (int c = 0; c < 5; ++c) {
        line[c] = (*m)[c][index];
    }
    return line;
}

std::optional<BingoScene::Line> BingoScene::GetLTRDiagonal() {
    const auto* m = FieldsMatrix();
    if (!m) {
        return std::nullopt;
    }
    Line line{};
    for (int k = 0; k < 5; ++k) {
        line[k] = (*m)[k][k];
    }
    return line;
}

std::optional<BingoScene::Line> BingoScene::GetRTLDiagonal() {
    const auto* m = FieldsMatrix();
    if (!m) {
        return std::nullopt;
    }
    Line line{};
    for (int k = 0; k < 5; ++k) {
        // Runs from column 1, row 5 to column 5, row 1.
        line[k] = (*m)[k][4 - k];
    }
    return line;
}

// Collects the complete lines afresh on each call, so old names do not pile up. Nothing is marked
// until the event itself reports a bingo, even if five cells in a line are active.
void BingoScene::FindBingo() {
    _bingoLines.clear();
    auto* event = BlitzBingoEvent::Instance();
    if (!event || !event->HasBingo() || !FieldsMatrix()) {
        return;
    }
    // A line counts only if all five cells are active. Each cell is told its position in the line,
    // 0 to 4, and a cell where two complete lines cross is told once for each.
    const auto check = [this](const std::optional<Line>& line, std::string name) {
        if (!line || !std::all_of(line->begin(), line->end(),
                                  [](NumberField* cell) { return cell->IsActivate(); })) {
            return;
        }
        for (int k = 0; k < 5; ++k) {
            (*line)[k]->Bingo(k);
        }
        _bingoLines.push_back(std::move(name));
    };
    for (int i = 0; i < 5; ++i) {
        check(GetColumn(i), "column " + std::to_string(i + 1));
        check(GetRow(i), "row " + std::to_string(i + 1));
    }
    check(GetLTRDiagonal(), "diagonal");
    check(GetRTLDiagonal(), "anti-diagonal");
}

}  // namespace features::minigames::BlitzBingo
