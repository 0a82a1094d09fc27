#include "games/prototypes/swipe/play_scene.h"

#include "frames/prototypes.h"
#include "kit/builders.h"

namespace tufflo::prototypes::swipe {
namespace {

/// Shows the backdrop, the anchor and the outlines of the bodies and joints.
constexpr bool kDebugView = true;

constexpr SoundName kClang{"sword", 7};
/// The last is the fencer's own, the others are the enemy's.
constexpr SoundName kCry{"ugh", 5};
constexpr float kEffectVolume = 0.8f;

constexpr Vec2 kEnemySize{50, 34};
constexpr Rect kEnemyShape{-15, -5, 15, 10};
constexpr Color kEnemyTint{1, 0.3f, 0.3f};
constexpr Millis kEnemyLeg = 5000ms;
constexpr Millis kEnemyLifetime = 19500ms;
/// What a contact removes goes only after it.
constexpr Millis kAfterContact = 1ms;

/// Sends the enemy to where the target stands now, and again from there, for as long as the target lasts.
void homeEnemy(Node& enemy, Handle<Node> target) {
    if (!target) return;
    enemy.tween({.time = kEnemyLeg, .position = target->position, .onComplete = [&enemy, target] {
                     homeEnemy(enemy, target);
                 }});
}

/// Takes the field away with every part of the fencer; the joints go with the bodies that they hold.
void clearField(Group& field) {
    field.remove();
}

}  // namespace

PlayScene::PlayScene(Stage& stage, GameFamily& family) : GameScene(stage, family) {
    sounds_.load(kit.engine.audio, "_audZFlk/", {kClang, kCry});
    Group& stageRoot = kit.engine.stage.root();
    field_ = stageRoot.add<Group>();
    world_ = stageRoot.add<World>();
    world_->setGravity({});
    world_->visible = kDebugView;

    buildField();
    buildPlayer();
    spawnEnemy();
}

void PlayScene::buildField() {
    Node& backdrop = field_->addAt<Image>(screen.centre(), SwipePicture::backdrop.file);
    backdrop.visible = kDebugView;
    backdrop.touchableWhenHidden = true;
    backdrop.onTouch = [this](const Touch& touch) { return player_->dragSword(touch); };
    backdrop_ = backdrop;
    counter_ = addLabel(kit, *field_, "0", 32, screen.visible().grown(-28).topLeft());
}

void PlayScene::buildPlayer() {
    player_ = field_->add<Fencer>(*world_, screen.centre() + Vec2{0, 100}, kDebugView);

    const Joint& joint = player_->playerAnchorJoint();
    const Console& console = kit.engine.console;
    console.print("playerAnchorJoint.length       == {:g}", joint.length());
    console.print("playerAnchorJoint.frequency    == {:g}", joint.spring().frequency);
    console.print("playerAnchorJoint.dampingRatio == {:g}", joint.spring().dampingRatio);
}

void PlayScene::spawnEnemy() {
    const Vec2 start{kit.engine.random(0, static_cast<int>(screen.DCW)), -screen.DCH / 2};
    auto& enemy = field_->addAt<Image>(start, SwipePicture::figure.file);
    enemy.setSize(kEnemySize);
    enemy.rotation = 180;
    enemy.tint = kEnemyTint;
    Body& body = world_->addBody(enemy, {.shape = kEnemyShape, .sensor = true});
    body.onCollision = [this, &enemy](Body& other) { enemyCollision(enemy, other); };
    enemy.after(kEnemyLifetime, [&enemy] { enemy.remove(); });
    homeEnemy(enemy, *player_->body().node());
}

void PlayScene::enemyCollision(Node& enemy, const Body& other) {
    Random& random = kit.engine.random;
    if (&other == &player_->sword()) {
        enemy.after(kAfterContact, [&enemy] { enemy.remove(); });
        counter_->setNumber(++strikes_);
        const bool clangs = random(kClang.variants + kCry.variants) > kCry.variants;
        play(clangs ? sounds_.pick(kClang, random) : sounds_.variant(kCry, random(kCry.variants - 1)));
    } else if (&other == &player_->body()) {
        // The field outlasts the scene by that moment, and so its timer may name only what lies in it.
        field_->after(kAfterContact, [field = field_, enemy = Handle(enemy), backdrop = backdrop_] {
            if (enemy) enemy->remove();
            if (backdrop) backdrop->onTouch = nullptr;
            clearField(*field);
        });
        play(sounds_.variant(kCry, kCry.variants));
        running_ = false;
        kit.crossFadeTo(settings.scngov);
    }
}

void PlayScene::destroy() {
    world_->remove();
    if (running_) clearField(*field_);
}

void PlayScene::play(const Sound& sound) {
    kit.engine.audio.play(sound, {.volume = kEffectVolume});
}

}  // namespace tufflo::prototypes::swipe
