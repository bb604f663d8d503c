# A speech server for the screen reader that speaks nothing and writes every utterance it is
# sent, one a line, to the file named by TALVERON_SPEECH_LOG. A line that interrupts what was
# being said starts with "! ", one that waits its turn with "+ "; then comes the time it was
# sent, in milliseconds of the system's monotonic clock, and a space.
import os
import time

from orca import speechserver


class SpeechServer(speechserver.SpeechServer):
    _active = None

    @staticmethod
    def getFactoryName():
        return "Recorded speech"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._active is None:
            SpeechServer._active = SpeechServer()
        return SpeechServer._active

    @staticmethod
    def shutdownActiveServers():
        SpeechServer._active = None

    def __init__(self):
        super().__init__()
        self._log = open(os.environ["TALVERON_SPEECH_LOG"], "a", encoding="utf-8", buffering=1)

    def _write(self, text, interrupt):
        now = time.clock_gettime_ns(time.CLOCK_MONOTONIC) // 1000000
        for line in str(text).splitlines() or [""]:
            self._log.write("%s %d %s\n" % ("!" if interrupt else "+", now, line))

    def getInfo(self):
        return [self.getFactoryName(), "recorded"]

    def getVoiceFamilies(self):
        return []

    def speak(self, text=None, acss=None, interrupt=True):
        if text:
            self._write(text, interrupt)

    def speakCharacter(self, character, acss=None):
        self._write(character, True)

    def speakKeyEvent(self, event, acss=None):
        pass

    def sayAll(self, utteranceIterator, progressCallback):
        for context, _ in utteranceIterator:
            self._write(context.utterance, False)
