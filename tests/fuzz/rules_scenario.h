#pragma once

#include <cstddef>
#include <cstdint>

// Plays a byte string as a run of the pet's operations and checks every step
// against a model of the rules written out here independently of core/. On
// the first disagreement it prints what happened and aborts, so both the
// fuzzer and the corpus replay stop at the faulty step.
//
// The bytes, read front to back (a read past the end gives 0):
//
//   start   1 byte. Even: a new pet (50, 50, 100), as the program makes it.
//           Odd: three vitals follow, each 2 bytes little-endian; a value
//           above 100 is folded into 0..100 (raw % 101). So starts span
//           -32768..100, every value the program can reach and more: the
//           rules hold for any vital in that range, and no start is above
//           100, so no vital may ever be above 100.
//   ops     1 byte each, until the input ends; (byte % 8) picks:
//             0 tik            1 a burst of tik: (next byte + 1) * 32 ticks
//             2 aanraken       3 eten     4 straf     5 aaien     6 wassen
//             7 vraag: a length byte L (255: a 2-byte little-endian length
//               follows), then that many bytes of text, any bytes at all,
//               valid UTF-8 or not.
//   draws   whenever the pet draws among n replies, the next byte b gives
//           b % n; so draws are scripted by the input too.
//
// Ticks are capped per input so that no input runs for long.
void playRulesScenario(const std::uint8_t *data, std::size_t size);

// Names the input being played, for the failure message.
void setScenarioName(const char *name);
