#include "audio/audio_manager.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "core/game_manager.h"
#include "modifiers/modifier_manager.h"
#include "platform/random/random.h"
#include "platform/system/log.h"
#include "platform/text/decimal.h"

namespace {

// What a lookup hands back for "an empty array", as opposed to none.
const AudioManager::Clips no_clips;

}  // namespace

// The table must follow the order of the headr values, which count from 1: value 1 reads index 0,
// endeman, and value 17 reads index 16, steve. A new mob needs its entry at the matching place. A
// value outside 1 to 17 makes at() throw std::out_of_range.
AudioManager::HeadAudio& AudioManager::HeadAudios::of(headr head) {
    static constexpr std::array<HeadAudio HeadAudios::*, 17> records{
        &HeadAudios::endeman, &HeadAudios::wolf,     &HeadAudios::chicken,  &HeadAudios::blaze,
        &HeadAudios::cow,     &HeadAudios::creper,   &HeadAudios::ghast,    &HeadAudios::pigman,
        &HeadAudios::zombie,  &HeadAudios::guardian, &HeadAudios::spider,   &HeadAudios::sheep,
        &HeadAudios::skeleton, &HeadAudios::testifican, &HeadAudios::pig,   &HeadAudios::giant,
        &HeadAudios::steve};
    return this->*records.at(std::size_t(int(head) - 1));
}

// Works like the mob table, with 23 entries in the order of the blockr values: value 1 is
// stone_cobblestone and value 23 is flintsteel. Swapping two entries would compile and quietly
// give blocks each other's sounds.
AudioManager::BlockAudio& AudioManager::BlockAudios::of(blockr block) {
    static constexpr std::array<BlockAudio BlockAudios::*, 23> records{
        &BlockAudios::stone_cobblestone, &BlockAudios::stone_coal,     &BlockAudios::stone_diamond,
        &BlockAudios::stone_emereald,    &BlockAudios::stone_gold,     &BlockAudios::stone_ice,
        &BlockAudios::stone_iron,        &BlockAudios::stone_lapis,    &BlockAudios::stone_obsidian,
        &BlockAudios::stone_redstone,    &BlockAudios::wood_acacia,    &BlockAudios::wood_britch,
        &BlockAudios::wood_dark_oak,     &BlockAudios::wood_jungle,    &BlockAudios::wood_oak,
        &BlockAudios::wood_spruce,       &BlockAudios::grass_clay,     &BlockAudios::grass_dirt,
        &BlockAudios::grass_gravel,      &BlockAudios::grass_sand,     &BlockAudios::grass_snow,
        &BlockAudios::hoe_grass,         &BlockAudios::flintsteel};
    return this->*records.at(std::size_t(int(block) - 1));
}

void AudioManager::Play(qs::AudioClip* clip, Chanel chanel, bool randomPitch, float Delay) {
    if (!clip) return;  // callers play nothing for none; this keeps a slip from crashing the swing
    // Before anything plays, and whatever happens next: the cadence follows every clip.
    GameManager::Required().DelayBetweenMines(clip->length() / divider_for_delay());
    float pitch = randomPitch ? services().random->range(0.9f, 1.1f) : 1.0f;
    qs::AudioSource* source = GetChannel(chanel);
    if (!source) return;  // a scene without an audio backend is silent
    // The pitch lands on the requested channel even when the clip goes elsewhere.
    source->set_pitch(pitch);
    if (source->is_playing()) source = GetChannel(Chanel::Free);
    if (!source) return;
    source->set_clip(clip);
    if (Delay != 0) {
        source->play_delayed(Delay);
    } else {
        source->play();
    }
}

// A divider of 0 would make the delay infinite (or NaN for a silent clip) and stop mining for good;
// a negative one makes no sense. Both count as 1, so the wait is the clip's own length.
float AudioManager::divider_for_delay() {
    float divider = ModifierManager::Required().ModifierDivider();
    if (divider > 0) return divider;
    if (!divider_reported_) {
        qs::log_warning("ModifierDivider " + qs::shortest_decimal(divider) + " is not positive: the delay between mines uses 1");
        divider_reported_ = true;
    }
    return 1;
}

// Returns null for a slot the scene left unset, which callers must check; an index past the four
// slots throws.
qs::AudioSource* AudioManager::GetChannel(Chanel chanel) { return _____AudioChanels_____.at(std::size_t(chanel)); }

void AudioManager::Stop(Chanel chanel) {
    if (qs::AudioSource* source = GetChannel(chanel)) source->stop();
}

void AudioManager::RewindChanel(Chanel chanel) {
    qs::AudioSource* source = GetChannel(chanel);
    // Only a channel that is sounding restarts, so a rewind never revives a clip that has ended.
    if (!source || !source->is_playing()) return;
    source->stop();
    source->play();
}

void AudioManager::StopAllChanels() {
    for (Chanel chanel : {Chanel::Free, Chanel::Dig, Chanel::Pop, Chanel::Ambient}) Stop(chanel);
}

// The member pointer chooses the list, so hits, deaths and ambient sounds share these checks. The
// result has three forms: an empty list for nothing, null with a logged error for an undeclared
// value, and otherwise the mob's own list, which may itself be empty.
const AudioManager::Clips* AudioManager::head_sounds(headr head, Clips HeadAudio::*sounds) {
    if (head == headr::nothing) return &no_clips;
    if (!is_declared(head)) {
        qs::log_error("nemam soundy pre " + std::to_string(int32_t(head)));
        return nullptr;
    }
    return &(___HeadAudio__.of(head).*sounds);
}

const AudioManager::Clips* AudioManager::GetHitSounds(headr head) { return head_sounds(head, &HeadAudio::Hits); }

const AudioManager::Clips* AudioManager::GetDeathSounds(headr head) {
    // Steve's death sounds are an empty list but his ambient sounds are null, so a caller has to
    // handle both forms.
    if (head == headr::steve) return &no_clips;
    return head_sounds(head, &HeadAudio::Death);
}

const AudioManager::Clips* AudioManager::GetAmbientSounds(headr head) {
    if (head == headr::steve) return nullptr;
    return head_sounds(head, &HeadAudio::Ambient);
}

// The same three outcomes as head_sounds, for the dig and pop lists of a block.
const AudioManager::Clips* AudioManager::block_sounds(blockr block, Clips BlockAudio::*sounds) {
    if (block == blockr::nothing) return &no_clips;
    if (!is_declared(block)) {
        qs::log_error("Nemam pre" + std::to_string(int32_t(block)) + "soundy");
        return nullptr;
    }
    return &(___BlockAudio__.of(block).*sounds);
}

const AudioManager::Clips* AudioManager::GetDigSounds(blockr block) { return block_sounds(block, &BlockAudio::Digs); }
const AudioManager::Clips* AudioManager::GetPopSounds(blockr block) { return block_sounds(block, &BlockAudio::Pops); }

// A clip still on its way would start late or not at all, so the pick is among those the backend
// has; among all when it has none of them. Those not here are asked for, so that each is read once
// it arrives and joins the pick (a clip never asked would never be read). With every one here the
// draw is the same as a pick among all.
qs::AudioClip* AudioManager::random_element(const Clips& clips) {
    if (clips.empty()) return nullptr;
    qs::Audio* backend = services().audio;
    auto here = [backend](const qs::AudioClip* clip) { return !backend || backend->is_here(*clip); };
    int present = 0;
    for (qs::AudioClip* clip : clips) {
        if (here(clip)) ++present;
        else backend->load_soon(*clip);
    }
    if (present == 0) return clips[std::size_t(services().random->range(0, int(clips.size())))];
    int left = services().random->range(0, present);
    for (qs::AudioClip* clip : clips)
        if (here(clip) && left-- == 0) return clip;
    return nullptr;  // not reached: `left` is below the count of those here
}

qs::AudioClip* AudioManager::GetPlaceSound(blockr block) {
    PlaceChoice choice = place_choice(block);
    // The list wins when there is one. Otherwise the single clip is returned, which is null for a
    // block without a place sound.
    return choice.pick_from ? random_element(*choice.pick_from) : choice.only;
}

AudioManager::PlaceChoice AudioManager::place_choice(blockr block) {
    PlaceAudios& place = ___PlaceAudio__;
    switch (block) {
        case blockr::stone_cobblestone: return {&place.Cupplestone};
        case blockr::stone_ice: return {&place.Ice};
        case blockr::stone_obsidian: return {&place.Obsidian};
        case blockr::wood_britch: return {&place.Birch};
        case blockr::wood_oak: return {&place.Oak};
        case blockr::grass_clay: return {&place.Clay};
        // Dirt and gravel have one clip each instead of a list, so they fill the second field and
        // leave the first null.
        case blockr::grass_dirt: return {nullptr, place.Dirt};
        case blockr::grass_gravel: return {nullptr, place.Gravel};
        case blockr::grass_sand: return {&place.Sand};
        case blockr::grass_snow: return {&place.Snow};
        default:
            // A declared block without a case simply has no place sound; only a value outside the
            // enum is an error.
            if (!is_declared(block))
                throw std::out_of_range("block: " + std::to_string(int32_t(block)) + " is not a blockr value");
            return {};
    }
}

void AudioManager::prepare(const Clips* clips) {
    qs::Audio* audio = services().audio;
    // Null is an ordinary argument here, as a block may have no list of place sounds. The entries
    // themselves are dereferenced, so a list must not contain null.
    if (!audio || !clips) return;
    for (qs::AudioClip* clip : *clips) audio->load_soon(*clip);
}

// The latest ask is served first: the digs, which the first swing plays, last.
void AudioManager::prepare_sounds(blockr block) {
    // This test has to come first: place_choice and the table lookup both throw for an undeclared
    // value.
    if (block == blockr::nothing || !is_declared(block)) return;
    PlaceChoice place = place_choice(block);
    prepare(place.pick_from);
    if (place.only && services().audio) services().audio->load_soon(*place.only);
    prepare(&___BlockAudio__.of(block).Pops);
    prepare(&___BlockAudio__.of(block).Digs);
}

void AudioManager::prepare_sounds(headr head) {
    if (head == headr::nothing || !is_declared(head)) return;
    // Hits are asked for after deaths so that they are served first, as with the digs of a block.
    // Ambient clips are not preloaded.
    prepare(&___HeadAudio__.of(head).Death);
    prepare(&___HeadAudio__.of(head).Hits);
}
