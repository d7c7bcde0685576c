// Test stand-in of the converter's reader: the file's bytes, when it holds Project XML (an
// empty file reads as empty); null for any other content. The throwing stand-in build refuses
// every file with a known message.
package net.sf.mpxj.reader;

import java.nio.file.Files;
import java.nio.file.Paths;
import net.sf.mpxj.ProjectFile;

public class ProjectReader {
    public ProjectFile read(String name) throws java.io.IOException {
        if (StandInMode.THROWS) throw new RuntimeException("stand-in reader refused " + name);
        byte[] content = Files.readAllBytes(Paths.get(name));
        if (content.length > 0 && !new String(content, "UTF-8").trim().startsWith("<")) return null;
        return new ProjectFile(content);
    }
}
