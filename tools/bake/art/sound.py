"""The output of X.sound.py programs."""

import io
import struct
import zlib

import numpy as np
import soundfile

from art import job

SAMPLE_RATE = 44100

# The Vorbis encoder overflows its stack when it is handed a whole tune at once.
_FRAMES_A_WRITE = 16384

# Where an Ogg page keeps its stream's serial number and its checksum, and how long its header is before the table of
# its segments' lengths.
_OGG_SERIAL_AT = 14
_OGG_CHECKSUM_AT = 22
_OGG_SEGMENTS_AT = 26
_OGG_HEADER = 27


def _ogg_checksum_table() -> list[int]:
    """Ogg's CRC-32: polynomial 0x04C11DB7, most significant bit first, starting from 0 and not inverted."""
    table = []
    for byte in range(256):
        value = byte << 24
        for _ in range(8):
            value = ((value << 1) ^ 0x04C11DB7) if value & 0x80000000 else value << 1
        table.append(value & 0xFFFFFFFF)
    return table


_OGG_CHECKSUMS = _ogg_checksum_table()


def emit_sound(
    samples, name: str | None = None, *, rate: int = SAMPLE_RATE, compressed: bool = False, loop: bool = False
) -> None:
    """Writes samples from -1 to 1, shaped (frames,) or (frames, 2), as 16-bit WAV, or as Ogg Vorbis if compressed.
    A `loop` is refused if, as it will be heard, it jumps where its end comes round to its start."""
    samples = np.asarray(samples, np.float32)
    peak = np.abs(samples).max()
    if not peak <= 1:
        raise ValueError(f"the sound {name or ''} peaks at {peak:.3f} and would clip; keep it within 1")

    container, encoding = ("OGG", "VORBIS") if compressed else ("WAV", "PCM_16")
    channels = 1 if samples.ndim == 1 else samples.shape[1]
    file = io.BytesIO()
    with soundfile.SoundFile(file, "w", rate, channels, encoding, format=container) as writer:
        for start in range(0, len(samples), _FRAMES_A_WRITE):
            writer.write(samples[start : start + _FRAMES_A_WRITE])
    encoded = file.getvalue()
    if compressed:
        encoded = _with_serial(encoded, zlib.crc32((name or "").encode()))
    if loop:
        _check_seam(encoded, name)
    job.emit(encoded, f".{container.lower()}", name)


def _with_serial(encoded: bytes, serial: int) -> bytes:
    """The encoder numbers its stream at random, so that the same sound never comes out the same twice. This gives
    every page of a file of one stream the serial number asked for, and its checksum again."""
    pages = bytearray(encoded)
    at = 0
    while at < len(pages):
        if pages[at : at + 4] != b"OggS" or at + _OGG_HEADER > len(pages):
            raise ValueError(f"the encoder wrote something other than an Ogg page at byte {at}")
        segments = pages[at + _OGG_SEGMENTS_AT]
        end = at + _OGG_HEADER + segments + sum(pages[at + _OGG_HEADER : at + _OGG_HEADER + segments])
        struct.pack_into("<I", pages, at + _OGG_SERIAL_AT, serial)
        struct.pack_into("<I", pages, at + _OGG_CHECKSUM_AT, 0)
        checksum = 0
        for byte in pages[at:end]:
            checksum = ((checksum << 8) & 0xFFFFFFFF) ^ _OGG_CHECKSUMS[(checksum >> 24) ^ byte]
        struct.pack_into("<I", pages, at + _OGG_CHECKSUM_AT, checksum)
        at = end
    return bytes(pages)


def _check_seam(encoded: bytes, name: str | None) -> None:
    """A jump at the seam clicks once it is bigger than nearly every step between neighbouring samples."""
    heard, _ = soundfile.read(io.BytesIO(encoded), always_2d=True)
    jump = np.abs(heard[0] - heard[-1]).max()
    usual = np.percentile(np.abs(np.diff(heard, axis=0)), 99)
    if jump > usual:
        raise ValueError(
            f"the loop {name or ''} jumps by {jump:.3f} where it comes round, beyond its usual steps of {usual:.3f},"
            " and would click"
        )
