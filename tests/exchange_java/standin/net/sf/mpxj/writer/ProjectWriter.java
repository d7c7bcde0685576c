// Test stand-in of the converter's writer: writes the project's bytes as they were read.
package net.sf.mpxj.writer;

import java.nio.file.Files;
import java.nio.file.Paths;
import net.sf.mpxj.ProjectFile;

public class ProjectWriter {
    public void write(ProjectFile project, String name) throws java.io.IOException {
        Files.write(Paths.get(name), project.getContent());
    }
}
